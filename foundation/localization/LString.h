// The keys of the text tables, each a constant whose text is its own name, and the loading of both tables.
#pragma once

#include <string_view>
#include <vector>

namespace foundation {

// A namespace-like class: it has only static members, so nobody needs an object of it. The
// constants are constexpr and therefore implicitly inline, which lets this header be included
// anywhere without a separate definition for each one. They view string literals, which live as
// long as the program, so a key may be stored or passed on as a view without copying. Using a
// constant in place of a quoted text turns a mistyped key into a compile error. Name and text are
// two separate spellings, though, and the compiler does not compare them.
class LString {
 public:
  // The platform layer's table (dialogs, account screens) and the game's table.
  static constexpr std::string_view OrvoText = "OrvoText";
  // Follows the same name-equals-text rule as the keys, but this and OrvoText name tables, not
  // entries in them. Both stand above All(), so they are outside the keys its comment speaks of.
  static constexpr std::string_view ScriptText = "ScriptText";

  // Takes no table name and returns nothing, so a caller learns nothing from the call itself about
  // what was loaded.
  static void Load_OrvoText();
  // A call of its own for the game's table: code that needs texts from both tables has two loads
  // to think of, not one. Declaring a constant further down does not put it in All() by itself
  // either; the definition of that list has to take it in, at the matching place.
  static void Load_ScriptText();

  // Every key below, in the order written here.
  static const std::vector<std::string_view>& All();

  // The restaurants: each one's name, its chefs' dishes and its wines.
  static constexpr std::string_view res_chinese = "res_chinese";
  // The eight restaurant blocks share one layout of 16 keys: the name, three chefs with four
  // dishes each, then three wines. Counting from 0 in the order written here, the name is at 0,
  // dish f of chef c at 1 + (c - 1) * 4 + (f - 1), and wine w at 12 + w. For example chef 2, food
  // 3 is at 1 + 4 + 2 = 7, and wine 1 is at 13.
  static constexpr std::string_view res_chinese_chef1_food1 = "res_chinese_chef1_food1";
  static constexpr std::string_view res_chinese_chef1_food2 = "res_chinese_chef1_food2";
  static constexpr std::string_view res_chinese_chef1_food3 = "res_chinese_chef1_food3";
  static constexpr std::string_view res_chinese_chef1_food4 = "res_chinese_chef1_food4";
  // The dish number starts again at 1 for each chef, so it identifies a dish only together with
  // the restaurant and the chef. Both numbers count from 1; an index that counts from 0 needs one
  // added before it matches a key.
  static constexpr std::string_view res_chinese_chef2_food1 = "res_chinese_chef2_food1";
  static constexpr std::string_view res_chinese_chef2_food2 = "res_chinese_chef2_food2";
  static constexpr std::string_view res_chinese_chef2_food3 = "res_chinese_chef2_food3";
  static constexpr std::string_view res_chinese_chef2_food4 = "res_chinese_chef2_food4";
  static constexpr std::string_view res_chinese_chef3_food1 = "res_chinese_chef3_food1";
  static constexpr std::string_view res_chinese_chef3_food2 = "res_chinese_chef3_food2";
  static constexpr std::string_view res_chinese_chef3_food3 = "res_chinese_chef3_food3";
  static constexpr std::string_view res_chinese_chef3_food4 = "res_chinese_chef3_food4";
  // Wines carry no chef part: they belong to the restaurant as a whole, so the same three serve
  // whichever chef is meant.
  static constexpr std::string_view res_chinese_wine1 = "res_chinese_wine1";
  static constexpr std::string_view res_chinese_wine2 = "res_chinese_wine2";
  static constexpr std::string_view res_chinese_wine3 = "res_chinese_wine3";
  // Second block, starting at place 16 in the written order. The bare restaurant key is also the
  // beginning of its 15 other keys, so keys have to be compared whole; a search by the prefix
  // "res_japanese" would match all 16.
  static constexpr std::string_view res_japanese = "res_japanese";
  static constexpr std::string_view res_japanese_chef1_food1 = "res_japanese_chef1_food1";
  static constexpr std::string_view res_japanese_chef1_food2 = "res_japanese_chef1_food2";
  static constexpr std::string_view res_japanese_chef1_food3 = "res_japanese_chef1_food3";
  static constexpr std::string_view res_japanese_chef1_food4 = "res_japanese_chef1_food4";
  static constexpr std::string_view res_japanese_chef2_food1 = "res_japanese_chef2_food1";
  static constexpr std::string_view res_japanese_chef2_food2 = "res_japanese_chef2_food2";
  static constexpr std::string_view res_japanese_chef2_food3 = "res_japanese_chef2_food3";
  static constexpr std::string_view res_japanese_chef2_food4 = "res_japanese_chef2_food4";
  static constexpr std::string_view res_japanese_chef3_food1 = "res_japanese_chef3_food1";
  static constexpr std::string_view res_japanese_chef3_food2 = "res_japanese_chef3_food2";
  static constexpr std::string_view res_japanese_chef3_food3 = "res_japanese_chef3_food3";
  static constexpr std::string_view res_japanese_chef3_food4 = "res_japanese_chef3_food4";
  static constexpr std::string_view res_japanese_wine1 = "res_japanese_wine1";
  static constexpr std::string_view res_japanese_wine2 = "res_japanese_wine2";
  static constexpr std::string_view res_japanese_wine3 = "res_japanese_wine3";
  // Third block, starting at place 32; its chef 3, food 1 is therefore at 32 + 9 = 41.
  static constexpr std::string_view res_korean = "res_korean";
  static constexpr std::string_view res_korean_chef1_food1 = "res_korean_chef1_food1";
  static constexpr std::string_view res_korean_chef1_food2 = "res_korean_chef1_food2";
  static constexpr std::string_view res_korean_chef1_food3 = "res_korean_chef1_food3";
  static constexpr std::string_view res_korean_chef1_food4 = "res_korean_chef1_food4";
  static constexpr std::string_view res_korean_chef2_food1 = "res_korean_chef2_food1";
  static constexpr std::string_view res_korean_chef2_food2 = "res_korean_chef2_food2";
  static constexpr std::string_view res_korean_chef2_food3 = "res_korean_chef2_food3";
  static constexpr std::string_view res_korean_chef2_food4 = "res_korean_chef2_food4";
  static constexpr std::string_view res_korean_chef3_food1 = "res_korean_chef3_food1";
  static constexpr std::string_view res_korean_chef3_food2 = "res_korean_chef3_food2";
  static constexpr std::string_view res_korean_chef3_food3 = "res_korean_chef3_food3";
  static constexpr std::string_view res_korean_chef3_food4 = "res_korean_chef3_food4";
  static constexpr std::string_view res_korean_wine1 = "res_korean_wine1";
  static constexpr std::string_view res_korean_wine2 = "res_korean_wine2";
  static constexpr std::string_view res_korean_wine3 = "res_korean_wine3";
  // Here "english" is a restaurant, like "thai" or "italian", and not the language of a text. The
  // key stays the same whichever language is being shown.
  static constexpr std::string_view res_english = "res_english";
  static constexpr std::string_view res_english_chef1_food1 = "res_english_chef1_food1";
  static constexpr std::string_view res_english_chef1_food2 = "res_english_chef1_food2";
  static constexpr std::string_view res_english_chef1_food3 = "res_english_chef1_food3";
  static constexpr std::string_view res_english_chef1_food4 = "res_english_chef1_food4";
  static constexpr std::string_view res_english_chef2_food1 = "res_english_chef2_food1";
  static constexpr std::string_view res_english_chef2_food2 = "res_english_chef2_food2";
  static constexpr std::string_view res_english_chef2_food3 = "res_english_chef2_food3";
  static constexpr std::string_view res_english_chef2_food4 = "res_english_chef2_food4";
  static constexpr std::string_view res_english_chef3_food1 = "res_english_chef3_food1";
  static constexpr std::string_view res_english_chef3_food2 = "res_english_chef3_food2";
  static constexpr std::string_view res_english_chef3_food3 = "res_english_chef3_food3";
  static constexpr std::string_view res_english_chef3_food4 = "res_english_chef3_food4";
  static constexpr std::string_view res_english_wine1 = "res_english_wine1";
  static constexpr std::string_view res_english_wine2 = "res_english_wine2";
  static constexpr std::string_view res_english_wine3 = "res_english_wine3";
  // Fifth block, starting at place 64. A restaurant inserted before this one would move every
  // later key by 16 places, which matters to any code that relies on positions and not on the key
  // texts.
  static constexpr std::string_view res_american = "res_american";
  static constexpr std::string_view res_american_chef1_food1 = "res_american_chef1_food1";
  static constexpr std::string_view res_american_chef1_food2 = "res_american_chef1_food2";
  static constexpr std::string_view res_american_chef1_food3 = "res_american_chef1_food3";
  static constexpr std::string_view res_american_chef1_food4 = "res_american_chef1_food4";
  static constexpr std::string_view res_american_chef2_food1 = "res_american_chef2_food1";
  static constexpr std::string_view res_american_chef2_food2 = "res_american_chef2_food2";
  static constexpr std::string_view res_american_chef2_food3 = "res_american_chef2_food3";
  static constexpr std::string_view res_american_chef2_food4 = "res_american_chef2_food4";
  static constexpr std::string_view res_american_chef3_food1 = "res_american_chef3_food1";
  static constexpr std::string_view res_american_chef3_food2 = "res_american_chef3_food2";
  static constexpr std::string_view res_american_chef3_food3 = "res_american_chef3_food3";
  static constexpr std::string_view res_american_chef3_food4 = "res_american_chef3_food4";
  static constexpr std::string_view res_american_wine1 = "res_american_wine1";
  static constexpr std::string_view res_american_wine2 = "res_american_wine2";
  static constexpr std::string_view res_american_wine3 = "res_american_wine3";
  // Sixth block, from place 80 to 95, with the same three chefs, four dishes and three wines.
  static constexpr std::string_view res_italian = "res_italian";
  static constexpr std::string_view res_italian_chef1_food1 = "res_italian_chef1_food1";
  static constexpr std::string_view res_italian_chef1_food2 = "res_italian_chef1_food2";
  static constexpr std::string_view res_italian_chef1_food3 = "res_italian_chef1_food3";
  static constexpr std::string_view res_italian_chef1_food4 = "res_italian_chef1_food4";
  static constexpr std::string_view res_italian_chef2_food1 = "res_italian_chef2_food1";
  static constexpr std::string_view res_italian_chef2_food2 = "res_italian_chef2_food2";
  static constexpr std::string_view res_italian_chef2_food3 = "res_italian_chef2_food3";
  static constexpr std::string_view res_italian_chef2_food4 = "res_italian_chef2_food4";
  static constexpr std::string_view res_italian_chef3_food1 = "res_italian_chef3_food1";
  static constexpr std::string_view res_italian_chef3_food2 = "res_italian_chef3_food2";
  static constexpr std::string_view res_italian_chef3_food3 = "res_italian_chef3_food3";
  static constexpr std::string_view res_italian_chef3_food4 = "res_italian_chef3_food4";
  static constexpr std::string_view res_italian_wine1 = "res_italian_wine1";
  static constexpr std::string_view res_italian_wine2 = "res_italian_wine2";
  static constexpr std::string_view res_italian_wine3 = "res_italian_wine3";
  // Seventh block, from place 96 to 111. Because the blocks are uniform, a missing or doubled key
  // shows up as a block that is not 16 lines long.
  static constexpr std::string_view res_thai = "res_thai";
  static constexpr std::string_view res_thai_chef1_food1 = "res_thai_chef1_food1";
  static constexpr std::string_view res_thai_chef1_food2 = "res_thai_chef1_food2";
  static constexpr std::string_view res_thai_chef1_food3 = "res_thai_chef1_food3";
  static constexpr std::string_view res_thai_chef1_food4 = "res_thai_chef1_food4";
  static constexpr std::string_view res_thai_chef2_food1 = "res_thai_chef2_food1";
  static constexpr std::string_view res_thai_chef2_food2 = "res_thai_chef2_food2";
  static constexpr std::string_view res_thai_chef2_food3 = "res_thai_chef2_food3";
  static constexpr std::string_view res_thai_chef2_food4 = "res_thai_chef2_food4";
  static constexpr std::string_view res_thai_chef3_food1 = "res_thai_chef3_food1";
  static constexpr std::string_view res_thai_chef3_food2 = "res_thai_chef3_food2";
  static constexpr std::string_view res_thai_chef3_food3 = "res_thai_chef3_food3";
  static constexpr std::string_view res_thai_chef3_food4 = "res_thai_chef3_food4";
  static constexpr std::string_view res_thai_wine1 = "res_thai_wine1";
  static constexpr std::string_view res_thai_wine2 = "res_thai_wine2";
  static constexpr std::string_view res_thai_wine3 = "res_thai_wine3";
  // Eighth and last block, starting at place 112.
  static constexpr std::string_view res_egyptian = "res_egyptian";
  static constexpr std::string_view res_egyptian_chef1_food1 = "res_egyptian_chef1_food1";
  static constexpr std::string_view res_egyptian_chef1_food2 = "res_egyptian_chef1_food2";
  static constexpr std::string_view res_egyptian_chef1_food3 = "res_egyptian_chef1_food3";
  static constexpr std::string_view res_egyptian_chef1_food4 = "res_egyptian_chef1_food4";
  static constexpr std::string_view res_egyptian_chef2_food1 = "res_egyptian_chef2_food1";
  static constexpr std::string_view res_egyptian_chef2_food2 = "res_egyptian_chef2_food2";
  static constexpr std::string_view res_egyptian_chef2_food3 = "res_egyptian_chef2_food3";
  static constexpr std::string_view res_egyptian_chef2_food4 = "res_egyptian_chef2_food4";
  static constexpr std::string_view res_egyptian_chef3_food1 = "res_egyptian_chef3_food1";
  static constexpr std::string_view res_egyptian_chef3_food2 = "res_egyptian_chef3_food2";
  static constexpr std::string_view res_egyptian_chef3_food3 = "res_egyptian_chef3_food3";
  static constexpr std::string_view res_egyptian_chef3_food4 = "res_egyptian_chef3_food4";
  static constexpr std::string_view res_egyptian_wine1 = "res_egyptian_wine1";
  static constexpr std::string_view res_egyptian_wine2 = "res_egyptian_wine2";
  // Ends the restaurant part: 8 blocks of 16 make 128 keys, so double_income below is at place
  // 128.
  static constexpr std::string_view res_egyptian_wine3 = "res_egyptian_wine3";

  // The game's panels, tutorial, rewards and notices.
  static constexpr std::string_view double_income = "double_income";
  // From here to login the keys are short words with no common prefix, so a new key can easily
  // collide with an old one. Two members of the same name would not compile, but two members with
  // the same text would.
  static constexpr std::string_view speed = "speed";
  static constexpr std::string_view seats = "seats";
  static constexpr std::string_view foods = "foods";
  static constexpr std::string_view drinks = "drinks";
  // The member and its text agree on this spelling. The text is the key itself, so respelling it
  // would name a different entry; any change has to be made in the tables as well.
  static constexpr std::string_view mange_chef = "mange_chef";
  static constexpr std::string_view master_chef = "master_chef";
  static constexpr std::string_view color = "color";
  static constexpr std::string_view flavor = "flavor";
  static constexpr std::string_view taste = "taste";
  static constexpr std::string_view unlock = "unlock";
  static constexpr std::string_view up = "up";
  static constexpr std::string_view full = "full";
  static constexpr std::string_view dishes = "dishes";
  static constexpr std::string_view bartender_1 = "bartender_1";
  // This key and bar_taste are separate from flavor and taste above, so changing the text of one
  // pair leaves the other as it was.
  static constexpr std::string_view bar_flavor = "bar_flavor";
  static constexpr std::string_view bar_taste = "bar_taste";
  static constexpr std::string_view offline_revenue = "offline_revenue";
  // The trailing underscore is needed in the member name because double is a C++ keyword. The text
  // carries it too, keeping the rule that a key's text is its own name, so the entry is "double_"
  // and not "double".
  static constexpr std::string_view double_ = "double_";
  static constexpr std::string_view setting = "setting";
  static constexpr std::string_view account = "account";
  static constexpr std::string_view ok = "ok";
  // Being a class member, this is reached as LString::free and does not clash with the C library
  // function of the same name.
  static constexpr std::string_view free = "free";
  static constexpr std::string_view unlock_chef = "unlock_chef";
  static constexpr std::string_view tutorial_1 = "tutorial_1";
  static constexpr std::string_view tutorial_2 = "tutorial_2";
  static constexpr std::string_view tutorial_3 = "tutorial_3";
  static constexpr std::string_view tutorial_4 = "tutorial_4";
  // The numbers jump from 4 to 7: there is no tutorial_5 or tutorial_6. Code that builds these
  // keys in a loop from 1 to 10 would ask for two that are not declared here.
  static constexpr std::string_view tutorial_7 = "tutorial_7";
  static constexpr std::string_view tutorial_8 = "tutorial_8";
  static constexpr std::string_view tutorial_9 = "tutorial_9";
  // Placed by number, after tutorial_9. Sorting the texts alphabetically would put "tutorial_10"
  // before "tutorial_2", so a sorted list does not keep this order.
  static constexpr std::string_view tutorial_10 = "tutorial_10";
  static constexpr std::string_view notification = "notification";
  static constexpr std::string_view unlock_barman = "unlock_barman";
  static constexpr std::string_view free_cash = "free_cash";
  // Distinct from speed above, although that key is the beginning of this one.
  static constexpr std::string_view speed_up = "speed_up";
  static constexpr std::string_view game = "game";
  static constexpr std::string_view game_hint = "game_hint";  // what to do in the plate game
  static constexpr std::string_view video_not_ready = "video_not_ready";
  static constexpr std::string_view collect = "collect";
  static constexpr std::string_view login = "login";
  // The statistics page.
  static constexpr std::string_view stat_title = "stat_title";
  // The statistics keys share the prefix stat_, which keeps them apart from the plain words above.
  // There are 16 of them, at places 169 to 184 in the written order.
  static constexpr std::string_view stat_money_earned = "stat_money_earned";
  static constexpr std::string_view stat_money_spent = "stat_money_spent";
  static constexpr std::string_view stat_customers_served = "stat_customers_served";
  static constexpr std::string_view stat_items_eaten = "stat_items_eaten";
  static constexpr std::string_view stat_tips = "stat_tips";
  static constexpr std::string_view stat_angry = "stat_angry";
  static constexpr std::string_view stat_videos = "stat_videos";
  static constexpr std::string_view stat_offline = "stat_offline";
  static constexpr std::string_view stat_time_played = "stat_time_played";
  static constexpr std::string_view stat_first_started = "stat_first_started";
  static constexpr std::string_view stat_restaurants = "stat_restaurants";
  static constexpr std::string_view stat_opened = "stat_opened";
  // The two states have a key each, so a language can word the negative freely and no code has to
  // put a "not" in front of stat_opened.
  static constexpr std::string_view stat_not_opened = "stat_not_opened";
  static constexpr std::string_view stat_best_rate = "stat_best_rate";
  static constexpr std::string_view stat_time_value = "stat_time_value";
  // The desktop window's screenshot key.
  static constexpr std::string_view screenshot_saved = "screenshot_saved";
  // The counterpart of screenshot_saved: one key for each outcome.
  static constexpr std::string_view screenshot_failed = "screenshot_failed";
  // The desktop's stand-in ads: the banner's line ({0} the restaurant), the slogans of a
  // video and of an interstitial, their countdowns ({0} the seconds) and the ad mark.
  static constexpr std::string_view ad_banner = "ad_banner";
  static constexpr std::string_view ad_video_slogan = "ad_video_slogan";
  static constexpr std::string_view ad_inter_slogan = "ad_inter_slogan";
  // This text and the next hold {0} for the seconds, so every translation must keep the mark or
  // the number has no place to go. With a text such as "Reward in {0}" and 5 seconds left, the
  // line would read "Reward in 5".
  static constexpr std::string_view ad_reward_in = "ad_reward_in";
  static constexpr std::string_view ad_close_in = "ad_close_in";
  static constexpr std::string_view ad_mark = "ad_mark";

  // The platform layer: the house-ad dialog, the account dialogs and their replies.
  static constexpr std::string_view OrvoAdDialog_Content_BtnReward_Text = "OrvoAdDialog_Content_BtnReward_Text";
  // Most of these keys are built from parts joined by underscores: the prefix, the dialog, the
  // element and sometimes a property of it. Login and Register have separate keys even for like
  // fields, so their titles and hints can differ.
  static constexpr std::string_view OVPass_Login_Title = "OVPass_Login_Title";
  static constexpr std::string_view OVPass_Login_UserName_UserNameInit = "OVPass_Login_UserName_UserNameInit";
  static constexpr std::string_view OVPass_Login_Password_PasswordInit = "OVPass_Login_Password_PasswordInit";
  static constexpr std::string_view OVPass_Login_LoginButton_Text = "OVPass_Login_LoginButton_Text";
  static constexpr std::string_view OVPass_Login_QuickLoginButton_Text = "OVPass_Login_QuickLoginButton_Text";
  // Unlike its neighbours LoginButton and RegisterButton this key has no _Text ending. The ending
  // therefore cannot be added by rule to a button's name; use the constant.
  static constexpr std::string_view OVPass_Login_FindPasswordButton = "OVPass_Login_FindPasswordButton";
  static constexpr std::string_view OVPass_Login_RegisterButton_Text = "OVPass_Login_RegisterButton_Text";
  static constexpr std::string_view OVPass_Register_Title = "OVPass_Register_Title";
  static constexpr std::string_view OVPass_Register_UserName_UserNameInit = "OVPass_Register_UserName_UserNameInit";
  static constexpr std::string_view OVPass_Register_Password_PasswordInit = "OVPass_Register_Password_PasswordInit";
  // The register dialog has a third field hint here, beyond the user name and password hints that
  // login also has.
  static constexpr std::string_view OVPass_Register_Check_PasswordInit = "OVPass_Register_Check_PasswordInit";
  static constexpr std::string_view OVPass_Register_UserAgreement = "OVPass_Register_UserAgreement";
  static constexpr std::string_view OVPass_FindPassword_Tip = "OVPass_FindPassword_Tip";
  static constexpr std::string_view QRCodeDialog_Pos_Tip = "QRCodeDialog_Pos_Tip";
  static constexpr std::string_view OVPass_About_Title = "OVPass_About_Title";
  static constexpr std::string_view OVPass_About_FeedBackButton_Text = "OVPass_About_FeedBackButton_Text";
  static constexpr std::string_view OVPass_About_TermsButton_Text = "OVPass_About_TermsButton_Text";
  static constexpr std::string_view OVPass_About_PrivacyButton_Text = "OVPass_About_PrivacyButton_Text";
  static constexpr std::string_view OVPass_BindCard_Title = "OVPass_BindCard_Title";
  static constexpr std::string_view OVPass_BindCard_Name = "OVPass_BindCard_Name";
  static constexpr std::string_view OVPass_BindCard_ID = "OVPass_BindCard_ID";
  static constexpr std::string_view OVPass_BindCard_Button = "OVPass_BindCard_Button";
  static constexpr std::string_view OVPass_Back = "OVPass_Back";
  // This group does not stay sorted by dialog: a Register key and a Login key follow the BindCard
  // ones. Look for a dialog's keys by prefix through the whole part, not only in one run of lines.
  static constexpr std::string_view OVPass_Register_Button = "OVPass_Register_Button";
  static constexpr std::string_view OVPass_Login_AboutButton = "OVPass_Login_AboutButton";
  static constexpr std::string_view OVPass_Legal = "OVPass_Legal";
  // The keys from here on are in capitals, and string_view compares exactly, so "OVPass" and
  // "OVPASS" are different beginnings.
  static constexpr std::string_view GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK = "GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK";
  static constexpr std::string_view GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK_1 = "GAMECLIENT_OVPASSLOGIN_REQUESTCALLBACK_1";
  static constexpr std::string_view UI_OVPASSUI_DOLOGIN = "UI_OVPASSUI_DOLOGIN";
  static constexpr std::string_view UI_OVPASSUI_DOLOGIN_1 = "UI_OVPASSUI_DOLOGIN_1";
  // The first of these replies has no number and the next ones count from 1, so four keys end at
  // _3. A numeric suffix of 0 does not exist, and the unnumbered key needs its own case in code
  // that builds the name.
  static constexpr std::string_view UI_OVPASSUI_DOREGISTER = "UI_OVPASSUI_DOREGISTER";
  static constexpr std::string_view UI_OVPASSUI_DOREGISTER_1 = "UI_OVPASSUI_DOREGISTER_1";
  static constexpr std::string_view UI_OVPASSUI_DOREGISTER_2 = "UI_OVPASSUI_DOREGISTER_2";
  static constexpr std::string_view UI_OVPASSUI_DOREGISTER_3 = "UI_OVPASSUI_DOREGISTER_3";
  // The last key, at place 228, which makes 229 in all: 128 for restaurants, 65 for the game's
  // other texts and 36 for the platform layer.
  static constexpr std::string_view UI_OVPASSUI_DOCHECK = "UI_OVPASSUI_DOCHECK";
};

}  // namespace foundation
