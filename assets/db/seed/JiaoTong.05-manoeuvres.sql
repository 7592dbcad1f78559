-- Traffic-rules questions: 05-manoeuvres. Written by us from the cited articles; see README.md.
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (47, '下列哪种情形可以超车？', '4', 4, '前车正在左转弯', '前车正在超车', '与对面来车有会车可能', '前车靠右让路且前方视线良好'); -- 道路交通安全法 第四十三条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (48, '超越前车时，应当从前车的哪一侧超越？', '3', 4, '右侧', '任意一侧', '左侧', '路肩一侧'); -- 实施条例 第四十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (49, '在狭窄的坡路会车，一般哪一方先行？', '4', 4, '下坡的一方', '车身较大的一方', '先鸣喇叭的一方', '上坡的一方'); -- 实施条例 第四十八条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (50, '在狭窄的山路会车，哪一方先行？', '3', 4, '靠山体的一方', '车速较快的一方', '不靠山体的一方', '载人较多的一方'); -- 实施条例 第四十八条（四）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (51, '夜间会车时，应当在距对向来车多远以外改用近光灯？', '3', 4, '50米', '100米', '150米', '200米'); -- 实施条例 第四十八条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (52, '下列哪个地点不得掉头？', '4', 4, '没有禁止掉头标志的路口', '允许掉头的宽阔路段', '设有掉头车道的地点', '人行横道'); -- 实施条例 第四十九条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (53, '下列哪个地点不得倒车？', '2', 4, '停车场内', '单行路', '自家院内', '宽阔的空地'); -- 实施条例 第五十条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (54, '向右变更车道前应当提前开启什么灯？', '4', 4, '左转向灯', '危险报警闪光灯', '远光灯', '右转向灯'); -- 实施条例 第五十七条
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (55, '机动车在距离加油站多远以内的路段不得停车（使用加油站的除外）？', '3', 4, '10米', '20米', '30米', '50米'); -- 实施条例 第六十三条（三）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (56, '机动车在距离交叉路口、桥梁、隧道多远以内的路段不得停车？', '3', 4, '10米', '30米', '50米', '100米'); -- 实施条例 第六十三条（二）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (57, '在路边临时停车时，应当怎样停放？', '1', 4, '紧靠道路右侧', '紧靠道路左侧', '停在道路中间', '停在人行道上'); -- 实施条例 第六十三条（五）
INSERT INTO JiaoTong (bh, jtitle, jyes, jdas, jd1, jd2, jd3, jd4) VALUES (58, '机动车可以在人行道上施划的停车泊位内停放。', '1', 2, '正确', '错误', NULL, NULL); -- 道路交通安全法 第五十六条
