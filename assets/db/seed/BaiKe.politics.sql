-- General-knowledge questions: 政治 (politics). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (55, '政治', '我国宪法规定，国家的一切权力属于谁？', '0010', 4, '国务院', '人民法院', '人民', '人民检察院'); -- 中华人民共和国宪法 第二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (56, '政治', '我国的最高国家权力机关是？', '0001', 4, '国务院', '最高人民法院', '中央军事委员会', '全国人民代表大会'); -- 中华人民共和国宪法 第五十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (57, '政治', '我国的最高国家行政机关是？', '1000', 4, '国务院', '全国人民代表大会', '最高人民法院', '最高人民检察院'); -- 中华人民共和国宪法 第八十五条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (58, '政治', '全国人民代表大会每届任期几年？', '0100', 4, '三年', '五年', '四年', '六年'); -- 中华人民共和国宪法 第六十条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (59, '政治', '我国的国家审判机关是？', '0010', 4, '人民检察院', '公安机关', '人民法院', '司法行政机关'); -- 中华人民共和国宪法 第一百二十八条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (60, '政治', '我国的国家法律监督机关是？', '0001', 4, '人民法院', '国务院', '审计机关', '人民检察院'); -- 中华人民共和国宪法 第一百三十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (61, '政治', '我国宪法规定，中华人民共和国主席由哪个机关选举？', '1000', 4, '全国人民代表大会', '国务院', '最高人民法院', '全国政治协商会议'); -- 中华人民共和国宪法 第七十九条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (62, '政治', '我国宪法规定的首都是？', '0100', 4, '上海', '北京', '南京', '西安'); -- 中华人民共和国宪法 第一百四十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (63, '政治', '我国宪法规定的国歌是？', '0010', 4, '《歌唱祖国》', '《东方红》', '《义勇军进行曲》', '《黄河大合唱》'); -- 中华人民共和国宪法 第一百四十一条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (64, '政治', '联合国总部设在哪座城市？', '0001', 4, '日内瓦', '巴黎', '伦敦', '纽约'); -- 联合国与美国关于联合国总部的协定（1947年）
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (65, '政治', '联合国安理会常任理事国有几个？', '1000', 4, '5个', '3个', '10个', '15个'); -- 联合国宪章 第二十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (66, '政治', '世界卫生组织的总部设在哪里？', '0100', 4, '纽约', '日内瓦', '维也纳', '罗马'); -- 中国大百科全书·世界卫生组织
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (67, '政治', '我国宪法规定，公民年满多少周岁有选举权和被选举权？', '0010', 4, '16周岁', '20周岁', '18周岁', '21周岁'); -- 中华人民共和国宪法 第三十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (68, '政治', '我国宪法序言确认，宪法是国家的什么？', '0001', 4, '普通法', '行政法规', '地方法规', '根本法'); -- 中华人民共和国宪法 序言
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (69, '政治', '全国人民代表大会的常设机关是？', '1000', 4, '全国人民代表大会常务委员会', '国务院', '最高人民法院', '国家监察委员会'); -- 中华人民共和国宪法 第五十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (70, '政治', '我国国徽的中间是什么图案？', '0100', 4, '长城', '五星照耀下的天安门', '黄河', '泰山'); -- 中华人民共和国宪法 第一百四十二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (71, '政治', '联合国负责维持国际和平与安全的主要机关是？', '0010', 4, '经济及社会理事会', '国际法院', '安全理事会', '秘书处'); -- 联合国宪章 第二十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (72, '政治', '《联合国宪章》在哪一年生效？', '0001', 4, '1919年', '1948年', '1950年', '1945年'); -- 联合国宪章 第一百一十条
