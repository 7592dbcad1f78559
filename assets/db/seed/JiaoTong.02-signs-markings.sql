-- Traffic-rules questions: 02-signs-markings. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (26, '警告标志通常是什么形状和颜色？', '2', 4, '蓝底白图的圆形', '黄底黑边的等边三角形', '红底白字的八角形', '绿底白字的长方形'); -- GB 5768.2-2022 警告标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (27, '“停车让行”标志是什么形状？', '3', 4, '倒三角形', '圆形', '八角形', '正方形'); -- GB 5768.2-2022 禁令标志 停车让行
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (28, '“减速让行”标志是什么形状？', '4', 4, '八角形', '圆形', '菱形', '顶角向下的倒三角形'); -- GB 5768.2-2022 禁令标志 减速让行
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (29, '指示标志的颜色通常是什么？', '1', 4, '蓝底白色图形', '黄底黑色图形', '白底红圈黑图形', '棕底白色图形'); -- GB 5768.2-2022 指示标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (30, '高速公路的指路标志通常是什么颜色？', '2', 4, '蓝底白字', '绿底白字', '黄底黑字', '棕底白字'); -- GB 5768.2-2022 指路标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (31, '旅游区标志的底色是什么？', '3', 4, '蓝色', '绿色', '棕色', '黄色'); -- GB 5768.2-2022 旅游区标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (32, '道路交通标线按功能分为哪三类？', '4', 4, '实线、虚线、网格线', '白线、黄线、蓝线', '纵向、横向、斜向标线', '指示、警告、禁止标线'); -- 实施条例 第三十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (33, '同向车道之间的白色实线表示什么？', '1', 4, '禁止跨越变更车道', '准许随时变更车道', '只准大型车通行', '前方是停车区'); -- GB 5768.3-2009 禁止跨越同向车行道分界线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (34, '双黄实线作为道路中心线时表示什么？', '2', 4, '可以跨越超车', '严格禁止车辆跨越', '只准在夜间跨越', '只准左转时跨越'); -- GB 5768.3-2009 双黄实线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (35, '路口内的黄色网状线表示什么？', '3', 4, '准许临时停车', '是非机动车停放区', '禁止以任何原因停车', '是行人等候区'); -- GB 5768.3-2009 网状线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (36, '禁令标志多为白底、红圈、黑图形的圆形标志。', '1', 2, '正确', '错误', NULL, NULL); -- GB 5768.2-2022 禁令标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (37, '交通标志中的辅助标志可以单独设置使用。', '2', 2, '正确', '错误', NULL, NULL); -- GB 5768.2-2022 辅助标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (38, '下列哪一项不属于交通标志的分类？', '4', 4, '警告标志', '禁令标志', '指路标志', '广告标志'); -- 实施条例 第三十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (39, '人行横道线通常由什么线组成？', '1', 4, '白色平行粗实线', '黄色虚线', '白色单虚线', '黄色网状线'); -- GB 5768.3-2009 人行横道线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (40, '路口的停止线是什么样的线？', '2', 4, '黄色实线', '白色实线', '白色虚线', '黄色虚线'); -- GB 5768.3-2009 停止线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (41, '单黄虚线作为道路中心线时表示什么？', '3', 4, '任何情况下都禁止越线', '只准公交车越线', '保证安全时可以越线超车或转弯', '只准夜间越线'); -- GB 5768.3-2009 可跨越对向车行道分界线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (42, '同向车道之间的白色虚线表示什么？', '4', 4, '禁止跨越变更车道', '只准大型车通行', '前方路口要停车', '保证安全时可以跨越变更车道'); -- GB 5768.3-2009 可跨越同向车行道分界线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (43, '一般道路（非高速公路）的指路标志通常是什么颜色？', '1', 4, '蓝底白图形', '绿底白图形', '黄底黑图形', '棕底白图形'); -- GB 5768.2-2022 指路标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (44, '警告标志的作用是什么？', '2', 4, '指示车辆行进', '提醒注意前方的危险', '禁止某种通行行为', '告知旅游景点'); -- GB 5768.2-2022 警告标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (45, '禁令标志的作用是什么？', '3', 4, '提醒注意危险', '告知方向和地点', '禁止或限制某种交通行为', '指示车辆行进'); -- GB 5768.2-2022 禁令标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (46, '车道内的白色导向箭头表示什么？', '4', 4, '车道的限速值', '停车位置', '行人通道', '该车道的行驶方向'); -- GB 5768.3-2009 导向箭头
