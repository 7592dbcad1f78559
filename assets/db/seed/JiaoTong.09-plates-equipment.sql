-- Traffic-rules questions: 09-plates-equipment. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (138, '驾驶机动车上路，车上应当放置检验合格标志和什么标志？', '1', 4, '保险标志', '车主姓名牌', '驾校标志', '年检照片'); -- 道路交通安全法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (139, '机动车号牌应当怎样悬挂？', '2', 4, '只挂在车后即可', '按规定悬挂并保持清晰、完整', '可以贴膜遮挡一部分', '可以放在车内仪表台上'); -- 道路交通安全法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (140, '尚未登记的机动车需要临时上路行驶，应当取得什么？', '1', 4, '临时通行牌证', '驾驶证副本', '购车发票即可', '保险单即可'); -- 道路交通安全法 第八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (141, '国家对机动车实行哪种强制保险制度？', '2', 4, '车身划痕险', '第三者责任强制保险', '车上物品险', '玻璃单独破碎险'); -- 道路交通安全法 第十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (142, '驾驶摩托车时，驾驶人和乘坐人员应当怎样做？', '4', 4, '只需驾驶人戴头盔', '只需系安全带', '只需穿反光背心', '按规定戴安全头盔'); -- 道路交通安全法 第五十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (143, '下列哪种做法是法律允许的？', '1', 4, '按规定悬挂本车号牌', '使用其他机动车的号牌', '使用伪造的检验合格标志', '擅自改变车辆识别代号'); -- 道路交通安全法 第十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (144, '机动车号牌应当悬挂在车辆的什么位置？', '2', 4, '只在车顶', '车前、车后指定位置', '只在车门', '驾驶室内前风窗'); -- 实施条例 第十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (145, '驾驶室前后窗范围内悬挂、放置妨碍视线的物品，属于什么行为？', '4', 4, '允许的装饰', '推荐的做法', '只在夜间违法', '违法行为'); -- 实施条例 第六十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (146, '上路的机动车未随车携带行驶证，交警可以怎样处理？', '1', 4, '扣留机动车并通知补办', '吊销驾驶证', '拘留驾驶人', '没收机动车'); -- 道路交通安全法 第九十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (147, '机动车行驶时，驾驶人和乘坐人员应当按规定使用安全带。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第五十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (148, '任何单位和个人都可以收缴、扣留机动车号牌。', '2', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (149, '达到国家规定强制报废标准的机动车，可以上道路行驶吗？', '2', 4, '可以', '不可以', '年检后可以', '缴费后可以'); -- 道路交通安全法 第十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (150, '登记后上道路行驶的机动车，应当怎样进行安全技术检验？', '4', 4, '只在购车时检验一次', '发生事故后才检验', '无需检验', '依照规定定期检验'); -- 道路交通安全法 第十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (151, '下列哪种行为是法律禁止的？', '1', 4, '拼装机动车', '定期保养机动车', '按规定更换轮胎', '按规定办理登记'); -- 道路交通安全法 第十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (152, '重型、中型载货汽车的车厢后部应当喷涂什么？', '2', 4, '车主电话', '放大的牌号', '广告标语', '运输公司名称'); -- 实施条例 第十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (153, '机动车经公安机关交通管理部门登记后，方可上道路行驶。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第八条
