// The Chinese characters of the on-screen keyboard's character pages: those most used in
// personal names, the surnames first (about in order of how many people bear them), then the
// characters of given names, each once. Forty make a page (four rows of ten keys), so the surnames fill
// the first four pages exactly and a given name starts on the fifth.
#pragma once

#include <string_view>

namespace ui {

inline constexpr std::u32string_view kNameCharacters =
    // the surnames
    U"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡"
    U"余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯"
    U"龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤常温康施文牛樊葛邢安齐易乔伍庞颜倪庄聂章"
    U"鲁岳翟殷詹申欧耿关兰焦俞左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴霍涂成苗谷盛曲翁冉"
    // the given names' characters
    U"伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚英华玉萍红鹏辉建斌宇浩凯健俊帆旭飞鑫波"
    U"亮晨欣怡婷雪琳晶丹颖佳慧倩璐瑶莉琴凤洁蕾峰志新东春永生宏德福祥嘉子轩涵梓睿博思雨"
    U"萱泽诗语晓昊然一可心琪宸铭哲航天逸辰毅翔伦家振光庆山清世学兵锋坤彬琦璇菲薇露芸蓉"
    U"珍莹冰月彤妍悦桐楠茜晴美婉淑义礼仁智勤鸿达昌兴旺胜利友民立中正大小长秋冬松竹菊玲"
    U"雅婧媛娇晗昕曦煜烨森淼恒远豪威奇宝珠瑾瑜琛玮瑞祺喜凡若如意诚翰书笑歌畅朗聪灵芝芬";

}  // namespace ui
