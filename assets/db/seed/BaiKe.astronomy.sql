-- General-knowledge questions: 天文 (astronomy). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (1, '天文', '太阳系中体积最大的行星是？', '1000', 4, '木星', '土星', '地球', '海王星'); -- 中国大百科全书·木星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (2, '天文', '距离太阳最近的行星是？', '0100', 4, '金星', '水星', '火星', '地球'); -- 中国大百科全书·水星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (3, '天文', '被称为“红色星球”的行星是？', '0010', 4, '金星', '木星', '火星', '水星'); -- 中国大百科全书·火星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (4, '天文', '以显著的光环闻名、光环最为明亮宽阔的行星是？', '0001', 4, '火星', '水星', '金星', '土星'); -- 中国大百科全书·土星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (5, '天文', '2006年国际天文学联合会把冥王星改划为什么？', '1000', 4, '矮行星', '卫星', '彗星', '恒星'); -- 国际天文学联合会2006年大会第5、6号决议
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (6, '天文', '月球绕地球公转一周约需多少天？', '0100', 4, '约7天', '约27.3天', '约60天', '约365天'); -- 中国大百科全书·月球
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (7, '天文', '光年是什么单位？', '0010', 4, '时间单位', '速度单位', '长度单位', '质量单位'); -- 中国大百科全书·光年
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (8, '天文', '我国第一颗人造地球卫星叫什么？', '0001', 4, '神舟一号', '嫦娥一号', '天宫一号', '东方红一号'); -- 中国大百科全书·东方红一号卫星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (9, '天文', '日食发生时，哪个天体位于太阳和地球之间？', '1000', 4, '月球', '金星', '火星', '水星'); -- 中国大百科全书·日食
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (10, '天文', '太阳系八大行星中，自转方向与多数行星相反的是？', '0100', 4, '地球', '金星', '火星', '木星'); -- 中国大百科全书·金星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (11, '天文', '北斗七星属于哪个星座？', '0010', 4, '小熊座', '猎户座', '大熊座', '天鹅座'); -- 中国大百科全书·北斗七星
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (12, '天文', '2003年把杨利伟送入太空的载人飞船是？', '0001', 4, '神舟一号', '神舟七号', '天舟一号', '神舟五号'); -- 中国大百科全书·神舟五号飞船
