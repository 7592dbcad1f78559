-- General-knowledge questions: 自然 (nature). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (85, '自然', '水在标准大气压下的沸点是多少摄氏度？', '1000', 4, '100摄氏度', '90摄氏度', '80摄氏度', '120摄氏度'); -- 中国大百科全书·沸点
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (86, '自然', '植物进行光合作用主要吸收哪种气体？', '0100', 4, '氧气', '二氧化碳', '氮气', '氢气'); -- 中国大百科全书·光合作用
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (87, '自然', '人体中最大的器官是？', '0010', 4, '肝脏', '心脏', '皮肤', '大脑'); -- 中国大百科全书·皮肤
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (88, '自然', '成年人体内共有多少块骨头（一般计数）？', '0001', 4, '186块', '226块', '306块', '206块'); -- 中国大百科全书·骨骼
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (89, '自然', '大熊猫主要以什么为食？', '1000', 4, '竹子', '鱼类', '昆虫', '浆果'); -- 中国大百科全书·大熊猫
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (90, '自然', '蝙蝠属于哪一类动物？', '0100', 4, '鸟类', '哺乳动物', '爬行动物', '两栖动物'); -- 中国大百科全书·蝙蝠
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (91, '自然', '鲸属于哪一类动物？', '0010', 4, '鱼类', '两栖动物', '哺乳动物', '爬行动物'); -- 中国大百科全书·鲸
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (92, '自然', '空气中含量最多的气体是？', '0001', 4, '氧气', '二氧化碳', '氩气', '氮气'); -- 中国大百科全书·大气
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (93, '自然', '彩虹通常出现在太阳的哪一侧？', '1000', 4, '与太阳相对的一侧', '与太阳同侧', '太阳正下方', '任意方向'); -- 中国大百科全书·虹
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (94, '自然', '蝌蚪长大后会变成？', '0100', 4, '蜥蜴', '青蛙', '鱼', '乌龟'); -- 中国大百科全书·蛙
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (95, '自然', '声音在下列哪种介质中不能传播？', '0010', 4, '水', '空气', '真空', '钢铁'); -- 中国大百科全书·声波
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (96, '自然', '化学元素符号“Fe”代表的是？', '0001', 4, '铜', '金', '银', '铁'); -- 中国大百科全书·铁
