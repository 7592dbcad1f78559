-- Traffic-rules questions: 02-signs-markings. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (18, '警告标志通常是什么形状和颜色？', '3', 4, '蓝底白图的圆形', '红底白字的八角形', '黄底黑边的等边三角形', '绿底白字的长方形'); -- GB 5768.2-2022 警告标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (19, '“停车让行”标志是什么形状？', '4', 4, '倒三角形', '圆形', '正方形', '八角形'); -- GB 5768.2-2022 禁令标志 停车让行
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (20, '“减速让行”标志是什么形状？', '1', 4, '顶角向下的倒三角形', '八角形', '圆形', '菱形'); -- GB 5768.2-2022 禁令标志 减速让行
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (21, '指示标志的颜色通常是什么？', '2', 4, '黄底黑色图形', '蓝底白色图形', '白底红圈黑图形', '棕底白色图形'); -- GB 5768.2-2022 指示标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (22, '高速公路的指路标志通常是什么颜色？', '3', 4, '蓝底白字', '黄底黑字', '绿底白字', '棕底白字'); -- GB 5768.2-2022 指路标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (23, '旅游区标志的底色是什么？', '4', 4, '蓝色', '绿色', '黄色', '棕色'); -- GB 5768.2-2022 旅游区标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (24, '道路交通标线按功能分为哪三类？', '1', 4, '指示、警告、禁止标线', '实线、虚线、网格线', '白线、黄线、蓝线', '纵向、横向、斜向标线'); -- 实施条例 第三十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (25, '同向车道之间的白色实线表示什么？', '2', 4, '准许随时变更车道', '禁止跨越变更车道', '只准大型车通行', '前方是停车区'); -- GB 5768.3-2009 禁止跨越同向车行道分界线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (26, '双黄实线作为道路中心线时表示什么？', '3', 4, '可以跨越超车', '只准在夜间跨越', '严格禁止车辆跨越', '只准左转时跨越'); -- GB 5768.3-2009 双黄实线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (27, '路口内的黄色网状线表示什么？', '4', 4, '准许临时停车', '是非机动车停放区', '是行人等候区', '禁止以任何原因停车'); -- GB 5768.3-2009 网状线
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (28, '禁令标志多为白底、红圈、黑图形的圆形标志。', '1', 2, '正确', '错误', NULL, NULL); -- GB 5768.2-2022 禁令标志
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (29, '交通标志中的辅助标志可以单独设置使用。', '2', 2, '正确', '错误', NULL, NULL); -- GB 5768.2-2022 辅助标志
