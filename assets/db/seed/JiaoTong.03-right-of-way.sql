-- Traffic-rules questions: 03-right-of-way. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (30, '没有信号灯、标志标线和交警的路口，应当让哪个方向的来车先行？', '1', 4, '右方道路的来车', '左方道路的来车', '对面的来车', '车速较快的来车'); -- 实施条例 第五十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (31, '没有方向指示信号灯的路口，转弯的机动车应当让谁先行？', '2', 4, '其他转弯车辆', '直行的车辆和行人', '后方的来车', '车身较小的车辆'); -- 实施条例 第五十一条（七）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (32, '相对方向行驶时，右转弯的机动车应当让哪类车先行？', '3', 4, '同向直行的车辆', '掉头的车辆', '左转弯的车辆', '停在路边的车辆'); -- 实施条例 第五十二条（四）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (33, '准备进入环形路口时，应当让谁先行？', '4', 4, '准备进入路口的机动车', '从右侧驶来的车辆', '大型车辆', '已在路口内的机动车'); -- 实施条例 第五十一条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (34, '向左转弯通过有信号灯的路口时，应当怎样转弯？', '1', 4, '靠路口中心点左侧转弯', '靠路口中心点右侧转弯', '沿路口边缘转弯', '从对向车道绕行'); -- 实施条例 第五十一条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (35, '遇执行紧急任务的消防车鸣警报驶来时，其他车辆应当怎样？', '2', 4, '加速超越', '让行', '并排行驶', '跟随其后行驶'); -- 道路交通安全法 第五十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (36, '前方路口交通阻塞时，机动车应当怎样？', '3', 4, '驶入路口内等候', '从对面车道绕过', '依次停在路口以外等候', '鸣喇叭催促前车'); -- 实施条例 第五十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (37, '车道减少的路段遇车辆排队缓行时，应当怎样通行？', '4', 4, '从路肩超越', '借对向车道超越', '加速抢先并入', '依次交替通行'); -- 道路交通安全法 第四十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (38, '机动车行经人行横道，遇行人正在通过时应当怎样？', '1', 4, '停车让行', '鸣喇叭示意行人', '从行人身后绕行', '加速抢先通过'); -- 道路交通安全法 第四十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (39, '没有交通信号和管理人员的铁路道口，机动车应当怎样通过？', '2', 4, '加速尽快通过', '减速或停车，确认安全后通过', '鸣喇叭后直接通过', '跟随前车连续通过'); -- 道路交通安全法 第四十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (40, '机动车在没有交通信号的道路上遇行人横过道路，应当避让。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第四十七条
