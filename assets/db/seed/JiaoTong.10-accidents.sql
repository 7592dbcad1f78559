-- Traffic-rules questions: 10-accidents. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (105, '发生造成人身伤亡的交通事故，驾驶人首先应当怎样做？', '1', 4, '立即停车，抢救伤员并报警', '驾车离开现场去报警', '先与对方协商赔偿', '先清扫事故现场'); -- 道路交通安全法 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (106, '因抢救受伤人员需要变动事故现场时，应当怎样做？', '2', 4, '不做任何记录', '标明位置', '拍照后即可清理', '必须等交警到场再抢救'); -- 道路交通安全法 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (107, '仅造成轻微财产损失且基本事实清楚的事故，当事人应当怎样？', '4', 4, '原地等待交警处理', '报警后原地不动', '立即离开不再处理', '先撤离现场再协商处理'); -- 道路交通安全法 第七十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (108, '交通事故后逃逸的当事人，一般承担什么责任？', '1', 4, '全部责任', '次要责任', '同等责任', '不承担责任'); -- 实施条例 第九十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (109, '故意破坏、伪造事故现场的当事人承担什么责任？', '2', 4, '主要责任', '全部责任', '同等责任', '次要责任'); -- 实施条例 第九十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (110, '对交通事故损害赔偿有争议时，当事人可以怎样解决？', '4', 4, '只能由保险公司决定', '只能私下协商', '只能由对方决定', '请求交管部门调解或直接起诉'); -- 道路交通安全法 第七十四条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (111, '医疗机构对交通事故受伤人员应当怎样？', '1', 4, '及时抢救，不因费用未付拖延', '先收费后抢救', '等交警认定后再抢救', '只抢救有保险的伤员'); -- 道路交通安全法 第七十五条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (112, '机动车一方没有过错时，对非机动车驾驶人、行人承担的赔偿责任不超过多少？', '1', 4, '10%', '20%', '30%', '50%'); -- 道路交通安全法 第七十六条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (113, '机动车在道路上发生故障难以移动时，应当持续开启什么灯？', '2', 4, '远光灯', '危险报警闪光灯', '雾灯', '左转向灯'); -- 道路交通安全法 第五十二条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (114, '普通道路上故障车难以移动时，警告标志应设在车后多远处？', '2', 4, '10米至30米', '50米至100米', '150米至200米', '200米以外'); -- 实施条例 第六十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (115, '发生事故后逃逸的，事故现场目击人员可以向交警举报。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第七十一条
