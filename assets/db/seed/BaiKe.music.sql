-- General-knowledge questions: 音乐 (music). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (49, '音乐', '《义勇军进行曲》的作曲者是？', '1000', 4, '聂耳', '冼星海', '田汉', '贺绿汀'); -- 中国大百科全书·聂耳
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (50, '音乐', '《黄河大合唱》的作曲者是？', '0100', 4, '聂耳', '冼星海', '光未然', '刘天华'); -- 中国大百科全书·黄河大合唱
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (51, '音乐', '《二泉映月》是用哪种乐器演奏的名曲？', '0010', 4, '琵琶', '古筝', '二胡', '笛子'); -- 中国大百科全书·二泉映月
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (52, '音乐', '《二泉映月》的作者是？', '0001', 4, '刘天华', '冼星海', '聂耳', '华彦钧（阿炳）'); -- 中国大百科全书·华彦钧
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (53, '音乐', '被誉为“乐圣”、创作《命运交响曲》的作曲家是？', '1000', 4, '贝多芬', '莫扎特', '巴赫', '肖邦'); -- 中国大百科全书·贝多芬
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (54, '音乐', '钢琴通常有多少个琴键？', '0100', 4, '66个', '88个', '72个', '100个'); -- 中国大百科全书·钢琴
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (55, '音乐', '《梁山伯与祝英台》小提琴协奏曲的作曲者是？', '0010', 4, '聂耳、田汉', '冼星海、光未然', '何占豪、陈钢', '刘天华、阿炳'); -- 中国大百科全书·梁山伯与祝英台（小提琴协奏曲）
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (56, '音乐', '简谱中的“1”唱作什么？', '0001', 4, 're', 'mi', 'sol', 'do'); -- 中国大百科全书·简谱
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (57, '音乐', '被称为“钢琴诗人”的波兰作曲家是？', '1000', 4, '肖邦', '李斯特', '舒伯特', '海顿'); -- 中国大百科全书·肖邦
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (58, '音乐', '《蓝色多瑙河》圆舞曲的作曲者是？', '0100', 4, '贝多芬', '小约翰·施特劳斯', '柴可夫斯基', '莫扎特'); -- 中国大百科全书·蓝色多瑙河
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (59, '音乐', '芭蕾舞剧《天鹅湖》的作曲者是？', '0010', 4, '贝多芬', '肖邦', '柴可夫斯基', '威尔第'); -- 中国大百科全书·天鹅湖
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (60, '音乐', '古琴曲《广陵散》与哪位魏晋名士的故事相关？', '0001', 4, '陶渊明', '王羲之', '曹植', '嵇康'); -- 中国大百科全书·广陵散
