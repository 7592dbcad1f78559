-- General-knowledge questions: 体育 (sports). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (73, '体育', '一支足球队在场上比赛的人数是？', '1000', 4, '11人', '9人', '10人', '12人'); -- 国际足联《足球竞赛规则》
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (74, '体育', '篮球比赛每队在场上的人数是？', '0100', 4, '6人', '5人', '7人', '4人'); -- 国际篮联《篮球规则》
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (75, '体育', '排球比赛每队在场上的人数是？', '0010', 4, '5人', '7人', '6人', '9人'); -- 国际排联《排球规则》
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (76, '体育', '现代奥林匹克运动会每几年举办一次？', '0001', 4, '2年', '3年', '5年', '4年'); -- 《奥林匹克宪章》
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (77, '体育', '奥运五环旗上共有几种颜色的环？', '1000', 4, '5种', '3种', '4种', '6种'); -- 《奥林匹克宪章》奥林匹克标志
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (78, '体育', '北京第一次举办夏季奥运会是在哪一年？', '0100', 4, '2004年', '2008年', '2012年', '2022年'); -- 国际奥委会·北京2008年奥运会
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (79, '体育', '马拉松比赛的全程约为多少公里？', '0010', 4, '21.0975公里', '30公里', '42.195公里', '50公里'); -- 世界田联竞赛规则·马拉松
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (80, '体育', '乒乓球比赛中，一局先得多少分者胜（无平分时）？', '0001', 4, '15分', '21分', '25分', '11分'); -- 国际乒联竞赛规则
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (81, '体育', '中国女排首次获得世界杯冠军是在哪一年？', '1000', 4, '1981年', '1984年', '1990年', '2003年'); -- 中国大百科全书·中国女子排球队
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (82, '体育', '2022年冬奥会在哪座城市举办？', '0100', 4, '平昌', '北京', '索契', '都灵'); -- 国际奥委会·北京2022年冬奥会
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (83, '体育', '围棋棋盘纵横各有多少道线？', '0010', 4, '15道', '17道', '19道', '21道'); -- 中国大百科全书·围棋
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (84, '体育', '现代奥运会的发起人是？', '0001', 4, '萨马兰奇', '罗格', '巴赫', '顾拜旦'); -- 中国大百科全书·顾拜旦
