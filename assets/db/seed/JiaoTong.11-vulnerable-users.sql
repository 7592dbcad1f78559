-- Traffic-rules questions: 11-vulnerable-users. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (172, '驾驶自行车、三轮车上道路，必须年满多少周岁？', '2', 4, '10周岁', '12周岁', '14周岁', '16周岁'); -- 实施条例 第七十二条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (173, '驾驶电动自行车上道路，必须年满多少周岁？', '3', 4, '12周岁', '14周岁', '16周岁', '18周岁'); -- 实施条例 第七十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (174, '电动自行车在非机动车道内行驶，最高时速不得超过多少？', '2', 4, '10公里', '15公里', '20公里', '25公里'); -- 道路交通安全法 第五十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (175, '在没有非机动车道的道路上，非机动车应当怎样行驶？', '1', 4, '靠车行道的右侧行驶', '在车行道中间行驶', '靠车行道的左侧行驶', '在人行道上行驶'); -- 道路交通安全法 第五十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (176, '骑自行车在路段上横过机动车道时，应当怎样？', '4', 4, '加速骑过', '边骑边打手势', '跟随机动车通过', '下车推行'); -- 实施条例 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (177, '自行车载物时，高度从地面起不得超过多少？', '2', 4, '1米', '1.5米', '2米', '2.5米'); -- 实施条例 第七十一条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (178, '在没有人行道的道路上，行人应当怎样行走？', '1', 4, '靠路边行走', '在道路中间行走', '在非机动车道中间行走', '随意行走'); -- 道路交通安全法 第六十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (179, '盲人在道路上通行，车辆应当怎样？', '3', 4, '鸣喇叭提醒', '从旁边加速通过', '避让盲人', '跟随其后慢行'); -- 道路交通安全法 第六十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (180, '乘车人在机动车道上，不得从机动车的哪一侧上下车？', '4', 4, '右侧', '后侧', '任何一侧都可以', '左侧'); -- 实施条例 第七十七条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (181, '行人在道路上可以做下列哪件事？', '1', 4, '从人行横道横过道路', '使用旱冰鞋滑行', '在车行道内嬉闹', '跨越道路隔离设施'); -- 道路交通安全法 第六十二条、第六十三条；实施条例 第七十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (182, '学龄前儿童在道路上通行，应当怎样？', '3', 4, '可以独自通行', '由其他儿童带领', '由监护人或受托的人带领', '只能在人行道上奔跑'); -- 道路交通安全法 第六十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (183, '乘车人不得携带易燃易爆等危险物品。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第六十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (184, '骑自行车时，下列哪种行为是禁止的？', '4', 4, '转弯前伸手示意', '靠右侧行驶', '按信号灯通行', '双手离把'); -- 实施条例 第七十二条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (185, '自行车、三轮车可以加装动力装置吗？', '1', 4, '不可以', '可以', '只在郊区可以', '只在白天可以'); -- 实施条例 第七十二条（九）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (186, '非机动车道被占用无法通行时，非机动车可以怎样？', '2', 4, '驶上人行道', '借用相邻的机动车道行驶', '逆向行驶', '在原地等候到畅通'); -- 实施条例 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (187, '非机动车借用机动车道时，机动车遇此情况应当怎样？', '3', 4, '鸣喇叭驱赶', '加速超越', '减速让行', '紧跟其后'); -- 实施条例 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (188, '没有交通信号和管理人员的铁路道口，行人应当怎样通过？', '4', 4, '边走边看手机', '停在道口内等候', '跟随车辆慢行', '确认无火车驶临后迅速通过'); -- 道路交通安全法 第六十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (189, '行人横过机动车道时，下列哪种做法是禁止的？', '1', 4, '车辆临近时突然加速横穿', '走人行横道', '确认安全后直行通过', '使用过街天桥'); -- 实施条例 第七十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (190, '乘坐两轮摩托车时，应当怎样坐？', '2', 4, '侧身坐', '正向骑坐', '倒坐', '站立'); -- 实施条例 第七十七条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (191, '机动车行驶中，乘车人可以做下列哪件事？', '3', 4, '将手臂伸出窗外', '干扰驾驶人操作', '系好安全带坐稳', '跳车'); -- 实施条例 第七十七条（四）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (192, '自行车载物，宽度左右各不得超出车把多少？', '1', 4, '0.15米', '0.3米', '0.5米', '1米'); -- 实施条例 第七十一条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (193, '可以在道路上学习驾驶非机动车。', '2', 2, '正确', '错误', NULL, NULL); -- 实施条例 第七十二条（十）
