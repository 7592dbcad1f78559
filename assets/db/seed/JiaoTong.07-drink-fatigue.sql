-- Traffic-rules questions: 07-drink-fatigue. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (103, '饮酒后驾驶机动车（初次），暂扣驾驶证多长时间？', '2', 4, '3个月', '6个月', '12个月', '24个月'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (104, '饮酒后驾驶机动车（初次），罚款数额为多少？', '3', 4, '200元以上500元以下', '500元以上1000元以下', '1000元以上2000元以下', '2000元以上5000元以下'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (105, '醉酒驾驶（非营运）机动车被吊销驾驶证，多少年内不得重新取得？', '3', 4, '2年', '3年', '5年', '10年'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (106, '醉酒驾驶营运机动车被吊销驾驶证，多少年内不得重新取得？', '3', 4, '3年', '5年', '10年', '终生'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (107, '饮酒后驾驶营运机动车的，处多少日拘留？', '3', 4, '5日', '10日', '15日', '20日'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (108, '饮酒或醉酒驾驶发生重大事故构成犯罪的，驾驶证怎样处理？', '4', 4, '暂扣6个月', '吊销且5年内不得重新取得', '记12分后发还', '吊销且终生不得重新取得'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (109, '连续驾驶机动车超过几小时未停车休息，属于违法行为？', '3', 4, '2小时', '3小时', '4小时', '6小时'); -- 实施条例 第六十二条（七）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (110, '连续驾驶4小时后，停车休息时间不得少于多少？', '2', 4, '10分钟', '20分钟', '30分钟', '60分钟'); -- 实施条例 第六十二条（七）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (111, '醉酒驾驶机动车的人，交警会首先怎样处置？', '1', 4, '约束至酒醒', '罚款后放行', '让其自行驾车离开', '记分后放行'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (112, '过度疲劳影响安全驾驶时不得驾驶机动车。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (113, '服用国家管制的精神药品后，只要自觉清醒就可以驾驶机动车。', '2', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第二十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (114, '因饮酒后驾驶被处罚后，再次饮酒后驾驶机动车的，驾驶证怎样处理？', '4', 4, '暂扣3个月', '暂扣6个月', '记6分', '吊销'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (115, '因饮酒后驾驶被处罚后，再次饮酒后驾驶的，最多处几日拘留？', '2', 4, '5日', '10日', '15日', '20日'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (116, '醉酒驾驶营运机动车的人重新取得驾驶证后，不得驾驶哪类车辆？', '1', 4, '营运机动车', '小型载客汽车', '摩托车', '任何机动车'); -- 道路交通安全法 第九十一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (117, '驾驶自行车、电动自行车等非机动车也不得醉酒驾驶。', '1', 2, '正确', '错误', NULL, NULL); -- 实施条例 第七十二条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (118, '患有妨碍安全驾驶机动车的疾病时，不得驾驶机动车。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第二十二条
