-- General-knowledge questions: 艺术 (art). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (61, '艺术', '名画《蒙娜丽莎》的作者是？', '1000', 4, '达·芬奇', '米开朗琪罗', '拉斐尔', '梵高'); -- 中国大百科全书·蒙娜丽莎
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (62, '艺术', '《清明上河图》的作者是？', '0100', 4, '顾恺之', '张择端', '吴道子', '王希孟'); -- 中国大百科全书·清明上河图
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (63, '艺术', '被称为“书圣”的是？', '0010', 4, '颜真卿', '柳公权', '王羲之', '怀素'); -- 中国大百科全书·王羲之
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (64, '艺术', '《向日葵》系列油画的作者是？', '0001', 4, '莫奈', '毕加索', '达·芬奇', '梵高'); -- 中国大百科全书·梵高
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (65, '艺术', '以画马著称的现代画家是？', '1000', 4, '徐悲鸿', '齐白石', '张大千', '吴昌硕'); -- 中国大百科全书·徐悲鸿
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (66, '艺术', '以画虾著称的现代画家是？', '0100', 4, '徐悲鸿', '齐白石', '李可染', '黄宾虹'); -- 中国大百科全书·齐白石
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (67, '艺术', '雕塑《大卫》的作者是？', '0010', 4, '罗丹', '达·芬奇', '米开朗琪罗', '多纳泰罗'); -- 中国大百科全书·米开朗琪罗
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (68, '艺术', '雕塑《思想者》的作者是？', '0001', 4, '米开朗琪罗', '贝尔尼尼', '马约尔', '罗丹'); -- 中国大百科全书·罗丹
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (69, '艺术', '《千里江山图》的作者是？', '1000', 4, '王希孟', '张择端', '黄公望', '范宽'); -- 中国大百科全书·千里江山图
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (70, '艺术', '敦煌莫高窟位于哪个省？', '0100', 4, '陕西省', '甘肃省', '新疆维吾尔自治区', '宁夏回族自治区'); -- 中国大百科全书·莫高窟
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (71, '艺术', '京剧中扮演女性角色的行当称为？', '0010', 4, '生', '净', '旦', '丑'); -- 中国大百科全书·京剧
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (72, '艺术', '《富春山居图》的作者是？', '0001', 4, '王希孟', '唐寅', '倪瓒', '黄公望'); -- 中国大百科全书·富春山居图
