-- General-knowledge questions: 地理 (geography). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (13, '地理', '我国最长的河流是？', '1000', 4, '长江', '黄河', '珠江', '黑龙江'); -- 中国大百科全书·长江
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (14, '地理', '世界上海拔最高的山峰是？', '0100', 4, '乔戈里峰', '珠穆朗玛峰', '乞力马扎罗山', '阿空加瓜山'); -- 中国大百科全书·珠穆朗玛峰
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (15, '地理', '世界上面积最大的大洋是？', '0010', 4, '大西洋', '印度洋', '太平洋', '北冰洋'); -- 中国大百科全书·太平洋
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (16, '地理', '我国面积最大的淡水湖是？', '0001', 4, '洞庭湖', '太湖', '洪泽湖', '鄱阳湖'); -- 中国大百科全书·鄱阳湖
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (17, '地理', '我国面积最大的省级行政区是？', '1000', 4, '新疆维吾尔自治区', '西藏自治区', '内蒙古自治区', '青海省'); -- 中国大百科全书·新疆维吾尔自治区
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (18, '地理', '世界上面积最大的沙漠（不计极地）是？', '0100', 4, '塔克拉玛干沙漠', '撒哈拉沙漠', '戈壁沙漠', '阿拉伯沙漠'); -- 中国大百科全书·撒哈拉沙漠
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (19, '地理', '赤道穿过下列哪个国家？', '0010', 4, '埃及', '日本', '肯尼亚', '意大利'); -- 中国大百科全书·赤道
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (20, '地理', '我国的最大岛屿是？', '0001', 4, '海南岛', '崇明岛', '舟山岛', '台湾岛'); -- 中国大百科全书·台湾岛
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (21, '地理', '黄河注入哪个海？', '1000', 4, '渤海', '黄海', '东海', '南海'); -- 中国大百科全书·黄河
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (22, '地理', '“世界屋脊”指的是哪个高原？', '0100', 4, '黄土高原', '青藏高原', '云贵高原', '蒙古高原'); -- 中国大百科全书·青藏高原
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (23, '地理', '世界上面积最大的洲是？', '0010', 4, '非洲', '北美洲', '亚洲', '欧洲'); -- 中国大百科全书·亚洲
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (24, '地理', '我国的陆地面积约为多少万平方千米？', '0001', 4, '约660万', '约1260万', '约480万', '约960万'); -- 中国大百科全书·中国
