-- General-knowledge questions: 政治 (politics). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (91, '政治', '我国宪法规定，国家的一切权力属于谁？', '0010', 4, '国务院', '人民法院', '人民', '人民检察院'); -- 中华人民共和国宪法 第二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (92, '政治', '我国的最高国家权力机关是？', '0001', 4, '国务院', '最高人民法院', '中央军事委员会', '全国人民代表大会'); -- 中华人民共和国宪法 第五十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (93, '政治', '我国的最高国家行政机关是？', '1000', 4, '国务院', '全国人民代表大会', '最高人民法院', '最高人民检察院'); -- 中华人民共和国宪法 第八十五条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (94, '政治', '全国人民代表大会每届任期几年？', '0100', 4, '三年', '五年', '四年', '六年'); -- 中华人民共和国宪法 第六十条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (95, '政治', '我国的国家审判机关是？', '0010', 4, '人民检察院', '公安机关', '人民法院', '司法行政机关'); -- 中华人民共和国宪法 第一百二十八条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (96, '政治', '我国的国家法律监督机关是？', '0001', 4, '人民法院', '国务院', '审计机关', '人民检察院'); -- 中华人民共和国宪法 第一百三十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (97, '政治', '我国宪法规定，中华人民共和国主席由哪个机关选举？', '1000', 4, '全国人民代表大会', '国务院', '最高人民法院', '全国政治协商会议'); -- 中华人民共和国宪法 第七十九条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (98, '政治', '我国宪法规定的首都是？', '0100', 4, '上海', '北京', '南京', '西安'); -- 中华人民共和国宪法 第一百四十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (99, '政治', '我国宪法规定的国歌是？', '0010', 4, '《歌唱祖国》', '《东方红》', '《义勇军进行曲》', '《黄河大合唱》'); -- 中华人民共和国宪法 第一百四十一条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (100, '政治', '联合国总部设在哪座城市？', '0001', 4, '日内瓦', '巴黎', '伦敦', '纽约'); -- 联合国与美国关于联合国总部的协定（1947年）
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (101, '政治', '联合国安理会常任理事国有几个？', '1000', 4, '5个', '3个', '10个', '15个'); -- 联合国宪章 第二十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (102, '政治', '世界卫生组织的总部设在哪里？', '0100', 4, '纽约', '日内瓦', '维也纳', '罗马'); -- 中国大百科全书·世界卫生组织
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (103, '政治', '我国宪法规定，公民年满多少周岁有选举权和被选举权？', '0010', 4, '16周岁', '20周岁', '18周岁', '21周岁'); -- 中华人民共和国宪法 第三十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (104, '政治', '我国宪法序言确认，宪法是国家的什么？', '0001', 4, '普通法', '行政法规', '地方法规', '根本法'); -- 中华人民共和国宪法 序言
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (105, '政治', '全国人民代表大会的常设机关是？', '1000', 4, '全国人民代表大会常务委员会', '国务院', '最高人民法院', '国家监察委员会'); -- 中华人民共和国宪法 第五十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (106, '政治', '我国国徽的中间是什么图案？', '0100', 4, '长城', '五星照耀下的天安门', '黄河', '泰山'); -- 中华人民共和国宪法 第一百四十二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (107, '政治', '联合国负责维持国际和平与安全的主要机关是？', '0010', 4, '经济及社会理事会', '国际法院', '安全理事会', '秘书处'); -- 联合国宪章 第二十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (108, '政治', '《联合国宪章》在哪一年生效？', '0001', 4, '1919年', '1948年', '1950年', '1945年'); -- 联合国宪章 第一百一十条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (109, '政治', '我国宪法规定，我国是什么性质的国家？', '1000', 4, '人民民主专政的社会主义国家', '君主立宪制国家', '联邦制国家', '邦联制国家'); -- 中华人民共和国宪法 第一条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (110, '政治', '我国国家机构实行什么原则？', '0100', 4, '三权分立', '民主集中制', '联邦制', '世袭制'); -- 中华人民共和国宪法 第三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (111, '政治', '我国宪法规定，中华人民共和国实行什么？', '0010', 4, '人治', '神权统治', '依法治国', '部落自治'); -- 中华人民共和国宪法 第五条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (112, '政治', '我国宪法规定，公民在什么面前一律平等？', '0001', 4, '财富', '出身', '职业', '法律'); -- 中华人民共和国宪法 第三十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (113, '政治', '我国宪法规定，受教育既是公民的权利，也是公民的什么？', '1000', 4, '义务', '特权', '荣誉', '选择'); -- 中华人民共和国宪法 第四十六条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (114, '政治', '我国宪法规定，领导全国武装力量的是？', '0100', 4, '国务院', '中央军事委员会', '全国政协', '最高人民法院'); -- 中华人民共和国宪法 第九十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (115, '政治', '被选为国家主席的公民须年满多少周岁？', '0010', 4, '35周岁', '40周岁', '45周岁', '50周岁'); -- 中华人民共和国宪法 第七十九条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (116, '政治', '国务院每届任期多少年？', '0001', 4, '三年', '四年', '六年', '五年'); -- 中华人民共和国宪法 第八十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (117, '政治', '我国的最高审判机关是？', '1000', 4, '最高人民法院', '最高人民检察院', '国务院', '司法部'); -- 中华人民共和国宪法 第一百三十二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (118, '政治', '我国宪法规定，国家的监察机关是？', '0100', 4, '各级人民法院', '各级监察委员会', '各级审计机关', '各级公安机关'); -- 中华人民共和国宪法 第一百二十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (119, '政治', '联合国的主要司法机关是？', '0010', 4, '安全理事会', '联合国大会', '国际法院', '秘书处'); -- 联合国宪章 第九十二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (120, '政治', '我国宪法规定，国家尊重和保障什么？', '0001', 4, '特权', '门第', '等级', '人权'); -- 中华人民共和国宪法 第三十三条
