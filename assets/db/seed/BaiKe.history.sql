-- General-knowledge questions: 历史 (history). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (25, '历史', '秦朝统一六国是在哪一年？', '1000', 4, '公元前221年', '公元前206年', '公元前476年', '公元前770年'); -- 中国大百科全书·秦朝
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (26, '历史', '发明活字印刷术的北宋人是？', '0100', 4, '蔡伦', '毕昇', '沈括', '张衡'); -- 中国大百科全书·毕昇
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (27, '历史', '东汉时改进造纸术的人是？', '0010', 4, '毕昇', '张衡', '蔡伦', '华佗'); -- 中国大百科全书·蔡伦
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (28, '历史', '郑和第一次下西洋是在哪个朝代？', '0001', 4, '宋朝', '元朝', '清朝', '明朝'); -- 中国大百科全书·郑和
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (29, '历史', '辛亥革命爆发于哪一年？', '1000', 4, '1911年', '1898年', '1919年', '1921年'); -- 中国大百科全书·辛亥革命
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (30, '历史', '五四运动发生在哪一年？', '0100', 4, '1911年', '1919年', '1921年', '1927年'); -- 中国大百科全书·五四运动
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (31, '历史', '中华人民共和国成立于哪一年？', '0010', 4, '1945年', '1937年', '1949年', '1950年'); -- 中国大百科全书·中华人民共和国
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (32, '历史', '唐朝的都城是？', '0001', 4, '洛阳', '开封', '南京', '长安'); -- 中国大百科全书·长安
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (33, '历史', '“贞观之治”出现在哪位皇帝统治时期？', '1000', 4, '唐太宗', '汉武帝', '宋太祖', '康熙帝'); -- 中国大百科全书·贞观之治
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (34, '历史', '张骞出使西域是在哪个朝代？', '0100', 4, '东汉', '西汉', '唐朝', '秦朝'); -- 中国大百科全书·张骞
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (35, '历史', '第一次世界大战爆发于哪一年？', '0010', 4, '1918年', '1939年', '1914年', '1905年'); -- 中国大百科全书·第一次世界大战
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (36, '历史', '古埃及金字塔是哪类人的陵墓？', '0001', 4, '祭司', '商人', '士兵', '法老'); -- 中国大百科全书·金字塔
