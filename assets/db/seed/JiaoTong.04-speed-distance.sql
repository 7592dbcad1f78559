-- Traffic-rules questions: 04-speed-distance. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (41, '没有道路中心线的城市道路，无限速标志时最高时速为多少？', '1', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (42, '没有道路中心线的公路，无限速标志时最高时速为多少？', '2', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (43, '同方向只有一条机动车道的城市道路，无限速标志时最高时速为多少？', '3', 4, '30公里', '40公里', '50公里', '70公里'); -- 实施条例 第四十五条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (44, '同方向只有一条机动车道的公路，无限速标志时最高时速为多少？', '4', 4, '40公里', '50公里', '60公里', '70公里'); -- 实施条例 第四十五条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (45, '机动车掉头、转弯、下陡坡时，最高时速不得超过多少？', '1', 4, '30公里', '40公里', '50公里', '60公里'); -- 实施条例 第四十六条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (46, '遇雾、雨、雪天气，能见度在50米以内时，最高时速不得超过多少？', '2', 4, '20公里', '30公里', '40公里', '50公里'); -- 实施条例 第四十六条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (47, '牵引发生故障的机动车时，最高时速不得超过多少？', '1', 4, '30公里', '40公里', '50公里', '60公里'); -- 实施条例 第四十六条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (48, '拖拉机通过急弯路、窄桥时，最高时速不得超过多少？', '1', 4, '15公里', '20公里', '25公里', '30公里'); -- 实施条例 第四十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (49, '用软连接牵引故障车时，两车间距应当在什么范围？', '2', 4, '2米至5米', '大于4米小于10米', '10米至15米', '15米以上'); -- 实施条例 第六十一条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (50, '同车道行驶的后车与前车应当保持怎样的距离？', '3', 4, '一个车身长度', '紧随前车不留间隙', '足以采取紧急制动措施的安全距离', '10米以内'); -- 道路交通安全法 第四十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (51, '在没有限速标志的路段，机动车应当保持安全车速。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第四十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (52, '通过铁路道口、急弯路、窄路、窄桥时，最高时速不得超过多少？', '2', 4, '20公里', '30公里', '40公里', '50公里'); -- 实施条例 第四十六条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (53, '在冰雪、泥泞的道路上行驶，最高时速不得超过多少？', '2', 4, '20公里', '30公里', '40公里', '50公里'); -- 实施条例 第四十六条（四）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (54, '夜间行驶或遇雨、雪、雾天气时，机动车应当怎样？', '4', 4, '保持原有速度', '提高行驶速度', '紧跟前车行驶', '降低行驶速度'); -- 道路交通安全法 第四十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (55, '高速公路上车速低于每小时100公里时，与同车道前车的距离最少不得少于多少？', '2', 4, '30米', '50米', '80米', '100米'); -- 实施条例 第八十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (56, '机动车上道路行驶，最高车速不得超过什么？', '3', 4, '车辆仪表最高刻度', '前车的车速', '限速标志标明的最高时速', '驾驶人自认安全的车速'); -- 道路交通安全法 第四十二条
