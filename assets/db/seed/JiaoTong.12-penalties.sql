-- Traffic-rules questions: 12-penalties. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (194, '道路交通安全违法行为的处罚种类不包括下列哪一项？', '4', 4, '警告', '罚款', '暂扣或吊销驾驶证', '没收个人财产'); -- 道路交通安全法 第八十八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (195, '机动车驾驶人违反道路通行规定，罚款的一般幅度是多少？', '2', 4, '5元以上50元以下', '20元以上200元以下', '200元以上500元以下', '500元以上2000元以下'); -- 道路交通安全法 第九十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (196, '行人、乘车人违反道路通行规定，罚款的幅度是多少？', '1', 4, '5元以上50元以下', '20元以上200元以下', '50元以上500元以下', '100元以上1000元以下'); -- 道路交通安全法 第八十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (197, '机动车行驶超过规定时速多少以上，可以吊销驾驶证？', '3', 4, '20%', '30%', '50%', '100%'); -- 道路交通安全法 第九十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (198, '当事人应当在收到罚款决定书之日起多少日内缴纳罚款？', '3', 4, '7日', '10日', '15日', '30日'); -- 道路交通安全法 第一百零八条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (199, '到期不缴纳罚款的，每日按罚款数额的多少加处罚款？', '3', 4, '1%', '2%', '3%', '5%'); -- 道路交通安全法 第一百零九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (200, '公路客运车辆载客超过额定乘员20%的，罚款幅度是多少？', '2', 4, '200元以上500元以下', '500元以上2000元以下', '2000元以上5000元以下', '5000元以上1万元以下'); -- 道路交通安全法 第九十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (201, '交警可以当场作出行政处罚决定的是哪种情形？', '4', 4, '吊销驾驶证', '拘留', '1000元以上罚款', '警告或200元以下罚款'); -- 道路交通安全法 第一百零七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (202, '交管部门拖移违法停放的机动车，可以收取拖车费用吗？', '4', 4, '按里程收取', '按车型收取', '由交警自行决定', '不得向当事人收取'); -- 道路交通安全法 第九十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (203, '驾驶证被暂扣期间驾驶机动车的，罚款幅度是多少？', '1', 4, '200元以上2000元以下', '20元以上200元以下', '50元以上500元以下', '2000元以上5000元以下'); -- 道路交通安全法 第九十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (204, '交通事故后逃逸的，吊销驾驶证且终生不得重新取得。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第一百零一条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (205, '货运机动车超过核定载质量30%的，罚款幅度是多少？', '2', 4, '200元以上500元以下', '500元以上2000元以下', '2000元以上5000元以下', '20元以上200元以下'); -- 道路交通安全法 第九十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (206, '将机动车交由未取得驾驶证的人驾驶，除罚款外还可以怎样处罚？', '4', 4, '只给予口头警告', '只记1分', '不予处罚', '并处吊销机动车驾驶证'); -- 道路交通安全法 第九十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (207, '未取得驾驶证驾驶机动车的，除罚款外还可以并处什么？', '1', 4, '15日以下拘留', '吊销行驶证', '没收驾驶人财产', '记12分'); -- 道路交通安全法 第九十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (208, '非机动车驾驶人拒绝接受罚款处罚的，可以怎样处理？', '2', 4, '吊销其驾驶证', '扣留其非机动车', '拘留15日', '没收其非机动车'); -- 道路交通安全法 第八十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (209, '违法行为情节轻微、未影响道路通行的，交警可以怎样处理？', '3', 4, '一律罚款200元', '扣留机动车', '指出违法行为，口头警告后放行', '吊销驾驶证'); -- 道路交通安全法 第八十七条
