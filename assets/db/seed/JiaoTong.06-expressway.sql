-- Traffic-rules questions: 06-expressway. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (59, '下列哪种车辆可以进入高速公路？', '2', 4, '拖拉机', '小型载客汽车', '电动自行车', '设计最高时速60公里的机动车'); -- 道路交通安全法 第六十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (60, '高速公路限速标志标明的最高时速不得超过多少？', '3', 4, '100公里', '110公里', '120公里', '130公里'); -- 道路交通安全法 第六十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (61, '高速公路上行驶的最低车速不得低于多少？', '3', 4, '40公里', '50公里', '60公里', '70公里'); -- 实施条例 第七十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (62, '高速公路上摩托车的最高车速不得超过多少？', '2', 4, '60公里', '80公里', '100公里', '120公里'); -- 实施条例 第七十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (63, '高速公路同方向有两条车道时，左侧车道的最低车速是多少？', '3', 4, '80公里', '90公里', '100公里', '110公里'); -- 实施条例 第七十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (64, '高速公路上车速超过每小时100公里时，应与同车道前车保持多远以上的距离？', '2', 4, '50米', '100米', '150米', '200米'); -- 实施条例 第八十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (65, '高速公路上能见度小于50米时，车速不得超过多少？', '1', 4, '20公里', '30公里', '40公里', '60公里'); -- 实施条例 第八十一条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (66, '高速公路上发生故障时，警告标志应当设置在来车方向多远以外？', '3', 4, '50米', '100米', '150米', '200米'); -- 道路交通安全法 第六十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (67, '从匝道驶入高速公路时应当开启什么灯？', '4', 4, '右转向灯', '危险报警闪光灯', '雾灯', '左转向灯'); -- 实施条例 第七十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (68, '高速公路上的应急车道可以在什么情况下使用？', '4', 4, '车流拥堵时', '想超车时', '需要休息时', '紧急情况时'); -- 实施条例 第八十二条（四）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (69, '在高速公路的加速车道上可以超车。', '2', 2, '正确', '错误', NULL, NULL); -- 实施条例 第八十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (70, '两轮摩托车在高速公路上行驶时不得载人。', '1', 2, '正确', '错误', NULL, NULL); -- 实施条例 第八十三条
