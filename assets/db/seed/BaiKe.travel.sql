-- General-knowledge questions: 旅游 (travel). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (97, '旅游', '兵马俑位于哪座城市？', '1000', 4, '西安', '洛阳', '北京', '南京'); -- 中国大百科全书·秦始皇陵兵马俑
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (98, '旅游', '“桂林山水甲天下”中的桂林属于哪个省级行政区？', '0100', 4, '广东省', '广西壮族自治区', '湖南省', '云南省'); -- 中国大百科全书·桂林
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (99, '旅游', '黄山位于哪个省？', '0010', 4, '江西省', '浙江省', '安徽省', '福建省'); -- 中国大百科全书·黄山
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (100, '旅游', '布达拉宫位于哪座城市？', '0001', 4, '日喀则', '西宁', '成都', '拉萨'); -- 中国大百科全书·布达拉宫
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (101, '旅游', '九寨沟位于哪个省？', '1000', 4, '四川省', '云南省', '贵州省', '甘肃省'); -- 中国大百科全书·九寨沟
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (102, '旅游', '西湖位于哪座城市？', '0100', 4, '苏州', '杭州', '南京', '扬州'); -- 中国大百科全书·西湖
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (103, '旅游', '故宫是哪两个朝代的皇宫？', '0010', 4, '元、明', '宋、元', '明、清', '唐、宋'); -- 中国大百科全书·故宫
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (104, '旅游', '埃菲尔铁塔位于哪座城市？', '0001', 4, '伦敦', '罗马', '柏林', '巴黎'); -- 中国大百科全书·埃菲尔铁塔
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (105, '旅游', '自由女神像位于哪座城市？', '1000', 4, '纽约', '华盛顿', '洛杉矶', '芝加哥'); -- 中国大百科全书·自由女神像
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (106, '旅游', '泰姬陵位于哪个国家？', '0100', 4, '巴基斯坦', '印度', '泰国', '伊朗'); -- 中国大百科全书·泰姬陵
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (107, '旅游', '“五岳”中的东岳是？', '0010', 4, '华山', '衡山', '泰山', '嵩山'); -- 中国大百科全书·五岳
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (108, '旅游', '拙政园位于哪座城市？', '0001', 4, '杭州', '扬州', '无锡', '苏州'); -- 中国大百科全书·拙政园
