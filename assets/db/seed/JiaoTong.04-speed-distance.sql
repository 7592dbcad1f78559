-- Traffic-rules questions: 04-speed-distance. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (36, '没有道路中心线的城市道路，无限速标志时最高时速为多少？', '1', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (37, '没有道路中心线的公路，无限速标志时最高时速为多少？', '2', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (38, '同方向只有一条机动车道的城市道路，无限速标志时最高时速为多少？', '3', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (39, '同方向只有一条机动车道的公路，无限速标志时最高时速为多少？', '4', 4, '40公里', '50公里', '60公里', '70公里'); -- 实施条例 第四十五条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (40, '机动车掉头、转弯、下陡坡时，最高时速不得超过多少？', '1', 4, '30公里', '40公里', '50公里', '60公里'); -- 实施条例 第四十六条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (41, '遇雾、雨、雪天气，能见度在50米以内时，最高时速不得超过多少？', '2', 4, '20公里', '30公里', '40公里', '50公里'); -- 实施条例 第四十六条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (42, '牵引发生故障的机动车时，最高时速不得超过多少？', '1', 4, '30公里', '40公里', '50公里', '60公里'); -- 实施条例 第四十六条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (43, '拖拉机通过急弯路、窄桥时，最高时速不得超过多少？', '1', 4, '15公里', '20公里', '25公里', '30公里'); -- 实施条例 第四十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (44, '用软连接牵引故障车时，两车间距应当在什么范围？', '2', 4, '2米至5米', '大于4米小于10米', '10米至15米', '15米以上'); -- 实施条例 第六十一条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (45, '同车道行驶的后车与前车应当保持怎样的距离？', '3', 4, '一个车身长度', '紧随前车不留间隙', '足以采取紧急制动措施的安全距离', '10米以内'); -- 道路交通安全法 第四十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (46, '在没有限速标志的路段，机动车应当保持安全车速。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第四十二条
