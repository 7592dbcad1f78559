-- Traffic-rules questions: 08-licence-points. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (82, '道路交通安全违法行为累积记分周期为多长？', '2', 4, '6个月', '12个月', '24个月', '36个月'); -- 实施条例 第二十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (83, '一个记分周期内记分达到多少分，驾驶证会被扣留？', '3', 4, '6分', '9分', '12分', '15分'); -- 实施条例 第二十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (84, '机动车驾驶证（初次领取）的有效期为几年？', '3', 4, '3年', '5年', '6年', '10年'); -- 实施条例 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (85, '初次申领机动车驾驶证后的实习期为多长？', '2', 4, '6个月', '12个月', '18个月', '24个月'); -- 实施条例 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (86, '实习期内驾驶机动车，应当在车身后部粘贴或悬挂什么？', '1', 4, '统一式样的实习标志', '“新手上路”以外的任何标语', '驾驶证复印件', '黄色警示旗'); -- 实施条例 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (87, '实习期内的驾驶人可以驾驶下列哪种车辆？', '4', 4, '公共汽车', '营运客车', '执行任务的救护车', '普通小型汽车'); -- 实施条例 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (88, '6年有效期内每个记分周期均未记满12分，换发有效期多长的驾驶证？', '1', 4, '10年', '6年', '8年', '长期'); -- 实施条例 第二十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (89, '驾驶机动车上道路时，驾驶证应当怎样处理？', '4', 4, '放在家中保管', '交给乘车人保管', '只需记住证号', '随身携带'); -- 道路交通安全法 第十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (90, '饮酒后驾驶机动车，一次记几分？', '4', 4, '3分', '6分', '9分', '12分'); -- 道路交通安全违法行为记分管理办法 第十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (91, '驾驶机动车违反道路交通信号灯通行，一次记几分？', '3', 4, '1分', '3分', '6分', '9分'); -- 道路交通安全违法行为记分管理办法 第十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (92, '驾驶与准驾车型不符的机动车，一次记几分？', '3', 4, '3分', '6分', '9分', '12分'); -- 道路交通安全违法行为记分管理办法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (93, '一个记分周期内记分未达到12分、罚款已缴纳的，记分予以清除。', '1', 2, '正确', '错误', NULL, NULL); -- 实施条例 第二十四条
