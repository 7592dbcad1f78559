-- General-knowledge questions: 文学 (literature). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (109, '文学', '《红楼梦》的作者一般认为是？', '1000', 4, '曹雪芹', '吴承恩', '施耐庵', '罗贯中'); -- 中国大百科全书·红楼梦
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (110, '文学', '《西游记》的作者一般认为是？', '0100', 4, '曹雪芹', '吴承恩', '罗贯中', '蒲松龄'); -- 中国大百科全书·西游记
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (111, '文学', '《三国演义》的作者一般认为是？', '0010', 4, '施耐庵', '吴承恩', '罗贯中', '曹雪芹'); -- 中国大百科全书·三国演义
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (112, '文学', '《聊斋志异》的作者是？', '0001', 4, '纪昀', '吴敬梓', '冯梦龙', '蒲松龄'); -- 中国大百科全书·聊斋志异
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (113, '文学', '被称为“诗仙”的唐代诗人是？', '1000', 4, '李白', '杜甫', '白居易', '王维'); -- 中国大百科全书·李白
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (114, '文学', '被称为“诗圣”的唐代诗人是？', '0100', 4, '李白', '杜甫', '李商隐', '杜牧'); -- 中国大百科全书·杜甫
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (115, '文学', '《狂人日记》的作者是？', '0010', 4, '茅盾', '巴金', '鲁迅', '老舍'); -- 中国大百科全书·狂人日记
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (116, '文学', '《骆驼祥子》的作者是？', '0001', 4, '鲁迅', '曹禺', '沈从文', '老舍'); -- 中国大百科全书·骆驼祥子
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (117, '文学', '《哈姆雷特》的作者是？', '1000', 4, '莎士比亚', '歌德', '雨果', '托尔斯泰'); -- 中国大百科全书·哈姆雷特
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (118, '文学', '《悲惨世界》的作者是？', '0100', 4, '巴尔扎克', '雨果', '大仲马', '司汤达'); -- 中国大百科全书·悲惨世界
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (119, '文学', '“但愿人长久，千里共婵娟”出自哪位词人？', '0010', 4, '李清照', '辛弃疾', '苏轼', '柳永'); -- 中国大百科全书·水调歌头（明月几时有）
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (120, '文学', '《史记》的作者是？', '0001', 4, '班固', '司马光', '陈寿', '司马迁'); -- 中国大百科全书·史记
