-- Traffic-rules questions: 09-plates-equipment. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (94, '驾驶机动车上路，车上应当放置检验合格标志和什么标志？', '1', 4, '保险标志', '车主姓名牌', '驾校标志', '年检照片'); -- 道路交通安全法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (95, '机动车号牌应当怎样悬挂？', '1', 4, '按规定悬挂并保持清晰、完整', '只挂在车后即可', '可以贴膜遮挡一部分', '可以放在车内仪表台上'); -- 道路交通安全法 第十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (96, '尚未登记的机动车需要临时上路行驶，应当取得什么？', '4', 4, '驾驶证副本', '购车发票即可', '保险单即可', '临时通行牌证'); -- 道路交通安全法 第八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (97, '国家对机动车实行哪种强制保险制度？', '1', 4, '第三者责任强制保险', '车身划痕险', '车上物品险', '玻璃单独破碎险'); -- 道路交通安全法 第十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (98, '驾驶摩托车时，驾驶人和乘坐人员应当怎样做？', '2', 4, '只需驾驶人戴头盔', '按规定戴安全头盔', '只需系安全带', '只需穿反光背心'); -- 道路交通安全法 第五十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (99, '下列哪种做法是法律允许的？', '4', 4, '使用其他机动车的号牌', '使用伪造的检验合格标志', '擅自改变车辆识别代号', '按规定悬挂本车号牌'); -- 道路交通安全法 第十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (100, '机动车号牌应当悬挂在车辆的什么位置？', '1', 4, '车前、车后指定位置', '只在车顶', '只在车门', '驾驶室内前风窗'); -- 实施条例 第十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (101, '驾驶室前后窗范围内悬挂、放置妨碍视线的物品，属于什么行为？', '2', 4, '允许的装饰', '违法行为', '推荐的做法', '只在夜间违法'); -- 实施条例 第六十二条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (102, '上路的机动车未随车携带行驶证，交警可以怎样处理？', '4', 4, '吊销驾驶证', '拘留驾驶人', '没收机动车', '扣留机动车并通知补办'); -- 道路交通安全法 第九十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (103, '机动车行驶时，驾驶人和乘坐人员应当按规定使用安全带。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第五十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (104, '任何单位和个人都可以收缴、扣留机动车号牌。', '2', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第十一条
