-- Traffic-rules questions: 11-vulnerable-users. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (116, '驾驶自行车、三轮车上道路，必须年满多少周岁？', '2', 4, '10周岁', '12周岁', '14周岁', '16周岁'); -- 实施条例 第七十二条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (117, '驾驶电动自行车上道路，必须年满多少周岁？', '3', 4, '12周岁', '14周岁', '16周岁', '18周岁'); -- 实施条例 第七十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (118, '电动自行车在非机动车道内行驶，最高时速不得超过多少？', '2', 4, '10公里', '15公里', '20公里', '25公里'); -- 道路交通安全法 第五十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (119, '在没有非机动车道的道路上，非机动车应当怎样行驶？', '4', 4, '在车行道中间行驶', '靠车行道的左侧行驶', '在人行道上行驶', '靠车行道的右侧行驶'); -- 道路交通安全法 第五十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (120, '骑自行车在路段上横过机动车道时，应当怎样？', '4', 4, '加速骑过', '边骑边打手势', '跟随机动车通过', '下车推行'); -- 实施条例 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (121, '自行车载物时，高度从地面起不得超过多少？', '2', 4, '1米', '1.5米', '2米', '2.5米'); -- 实施条例 第七十一条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (122, '在没有人行道的道路上，行人应当怎样行走？', '1', 4, '靠路边行走', '在道路中间行走', '在非机动车道中间行走', '随意行走'); -- 道路交通安全法 第六十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (123, '盲人在道路上通行，车辆应当怎样？', '4', 4, '鸣喇叭提醒', '从旁边加速通过', '跟随其后慢行', '避让盲人'); -- 道路交通安全法 第六十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (124, '乘车人在机动车道上，不得从机动车的哪一侧上下车？', '1', 4, '左侧', '右侧', '后侧', '任何一侧都可以'); -- 实施条例 第七十七条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (125, '行人在道路上可以做下列哪件事？', '4', 4, '使用旱冰鞋滑行', '在车行道内嬉闹', '跨越道路隔离设施', '从人行横道横过道路'); -- 道路交通安全法 第六十二条、第六十三条；实施条例 第七十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (126, '学龄前儿童在道路上通行，应当怎样？', '1', 4, '由监护人或受托的人带领', '可以独自通行', '由其他儿童带领', '只能在人行道上奔跑'); -- 道路交通安全法 第六十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (127, '乘车人不得携带易燃易爆等危险物品。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第六十六条
