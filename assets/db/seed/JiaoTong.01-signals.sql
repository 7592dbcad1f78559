-- Traffic-rules questions: 01-signals. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (1, '交通信号灯中，黄灯亮时，已越过停止线的车辆应当怎样？', '1', 4, '可以继续通行', '必须立即停车', '必须倒回停止线内', '鸣喇叭后通行'); -- 实施条例 第三十八条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (2, '路口红灯亮时，右转弯车辆在什么条件下可以通行？', '2', 4, '前方路口没有交警', '不妨碍被放行的车辆和行人', '后方有车鸣笛催促', '夜间车流较少时'); -- 实施条例 第三十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (3, '持续闪烁的黄灯表示什么？', '3', 4, '禁止一切车辆通行', '准许车辆加速通行', '注意瞭望，确认安全后通过', '前方道路即将封闭'); -- 实施条例 第四十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (4, '人行横道信号灯红灯亮时，已进入人行横道的行人应当怎样？', '4', 4, '立即退回出发的一侧', '原地停下等待绿灯', '跑步横穿到对面', '继续通过或在道路中心线处等候'); -- 实施条例 第三十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (5, '车道信号灯中红色叉形灯亮时表示什么？', '1', 4, '禁止本车道车辆通行', '本车道准许通行', '本车道只准左转', '本车道只准掉头'); -- 实施条例 第四十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (6, '方向指示信号灯的箭头向上时表示什么？', '2', 4, '左转', '直行', '右转', '掉头'); -- 实施条例 第四十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (7, '铁路道口两个红灯交替闪烁时表示什么？', '3', 4, '火车已经通过', '准许车辆慢速通过', '禁止车辆、行人通行', '道口正在检修'); -- 实施条例 第四十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (8, '交通信号不包括下列哪一项？', '4', 4, '交通信号灯', '交通标志和标线', '交通警察的指挥', '车载导航语音提示'); -- 道路交通安全法 第二十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (9, '信号灯与现场交通警察的指挥不一致时，应当按什么通行？', '1', 4, '交通警察的指挥', '交通信号灯', '导航提示', '前车的走法'); -- 道路交通安全法 第三十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (10, '绿灯亮时，转弯的车辆不得妨碍被放行的直行车辆和行人通行。', '1', 2, '正确', '错误', NULL, NULL); -- 实施条例 第三十八条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (11, '没有非机动车信号灯的路口，骑自行车可以不看任何信号灯。', '2', 2, '正确', '错误', NULL, NULL); -- 实施条例 第三十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (12, '交通信号灯由哪三种颜色的灯组成？', '2', 4, '红灯、蓝灯、黄灯', '红灯、绿灯、黄灯', '红灯、绿灯、白灯', '黄灯、蓝灯、白灯'); -- 道路交通安全法 第二十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (13, '路口红灯亮时，准备直行的机动车应当怎样？', '3', 4, '缓慢驶过停止线', '鸣喇叭后通过', '停在停止线以外等候', '跟随左转车辆通过'); -- 实施条例 第三十八条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (14, '在划有导向车道的路口，机动车应当怎样驶入？', '4', 4, '随意选择车道', '从最左侧车道驶入', '在路口内再变更车道', '按所需行进方向驶入导向车道'); -- 实施条例 第五十一条（一）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (15, '遇停止信号而路口没有停止线时，机动车应当停在哪里？', '1', 4, '路口以外', '路口中心', '人行横道上', '对面车道上'); -- 实施条例 第五十一条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (16, '右转弯遇同车道前车正在等候放行信号时，应当怎样？', '2', 4, '从右侧超越前车', '依次停车等候', '借非机动车道右转', '鸣喇叭催促前车'); -- 实施条例 第五十一条（六）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (17, '通过没有信号灯、标志标线和交警指挥的路口，应当减速慢行，并让行人先行。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第四十四条
