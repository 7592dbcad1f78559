-- General-knowledge questions: 政治 (politics). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (37, '政治', '我国宪法规定，国家的一切权力属于谁？', '1000', 4, '人民', '国务院', '人民法院', '人民检察院'); -- 中华人民共和国宪法 第二条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (38, '政治', '我国的最高国家权力机关是？', '0100', 4, '国务院', '全国人民代表大会', '最高人民法院', '中央军事委员会'); -- 中华人民共和国宪法 第五十七条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (39, '政治', '我国的最高国家行政机关是？', '0010', 4, '全国人民代表大会', '最高人民法院', '国务院', '最高人民检察院'); -- 中华人民共和国宪法 第八十五条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (40, '政治', '全国人民代表大会每届任期几年？', '0001', 4, '三年', '四年', '六年', '五年'); -- 中华人民共和国宪法 第六十条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (41, '政治', '我国的国家审判机关是？', '1000', 4, '人民法院', '人民检察院', '公安机关', '司法行政机关'); -- 中华人民共和国宪法 第一百二十八条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (42, '政治', '我国的国家法律监督机关是？', '0100', 4, '人民法院', '人民检察院', '国务院', '审计机关'); -- 中华人民共和国宪法 第一百三十四条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (43, '政治', '我国宪法规定，中华人民共和国主席由哪个机关选举？', '0010', 4, '国务院', '最高人民法院', '全国人民代表大会', '全国政治协商会议'); -- 中华人民共和国宪法 第七十九条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (44, '政治', '我国宪法规定的首都是？', '0001', 4, '上海', '南京', '西安', '北京'); -- 中华人民共和国宪法 第一百四十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (45, '政治', '我国宪法规定的国歌是？', '1000', 4, '《义勇军进行曲》', '《歌唱祖国》', '《东方红》', '《黄河大合唱》'); -- 中华人民共和国宪法 第一百四十一条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (46, '政治', '联合国总部设在哪座城市？', '0100', 4, '日内瓦', '纽约', '巴黎', '伦敦'); -- 联合国与美国关于联合国总部的协定（1947年）
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (47, '政治', '联合国安理会常任理事国有几个？', '0010', 4, '3个', '10个', '5个', '15个'); -- 联合国宪章 第二十三条
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (48, '政治', '世界卫生组织的总部设在哪里？', '0001', 4, '纽约', '维也纳', '罗马', '日内瓦'); -- 中国大百科全书·世界卫生组织
