// The controller table: one line per built screen controller, by the class name the screen
// factory's table (ui/screens.def) gives it, grouped by the folder that holds it. A screen is
// built once its line is here.
#include <vector>

#include "screens/battleflow/battlebeginguidecomponent.h"
#include "screens/battleflow/battledialogcomponent.h"
#include "screens/battleflow/battleresultcomponent.h"
#include "screens/battleflow/battleroundcomponent.h"
#include "screens/battleflow/discoverybegincomponent.h"
#include "screens/battleflow/failhandlecomponent.h"
#include "screens/battleflow/firstentergamecomponent.h"
#include "screens/battleflow/firstexitbattlecomponent.h"
#include "screens/battleflow/guidenewfunctioncomponent.h"
#include "screens/charge/chargebenifitcomponent.h"
#include "screens/charge/chargecomponent.h"
#include "screens/charge/chargemonthcomponent.h"
#include "screens/charge/chargeothermoneycomponent.h"
#include "screens/charge/chargereturnphonefarecomponent.h"
#include "screens/charge/getchargerewardcomponent.h"
#include "screens/charge/hotbuycomponent.h"
#include "screens/charge/huafeicomponent.h"
#include "screens/charge/jingdongcardcomponent.h"
#include "screens/charge/vipcomponent.h"
#include "screens/dialogs/announcecomponent.h"
#include "screens/dialogs/changenamecomponent.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "screens/dialogs/descriptioncomponent.h"
#include "screens/dialogs/infotipcomponent.h"
#include "screens/dialogs/messagebox2component.h"
#include "screens/dialogs/messageboxcomponent.h"
#include "screens/dialogs/movebackcomponent.h"
#include "screens/dialogs/needaltercomponent.h"
#include "screens/dialogs/newplayerguidecomponent.h"
#include "screens/dialogs/othercomponent.h"
#include "screens/dialogs/rolelevelupcomponent.h"
#include "screens/dialogs/taskcomponent.h"
#include "screens/dialogs/tipscomponent.h"
#include "screens/dungeon/fubencomponent.h"
#include "screens/dungeon/fubenminutescomponent.h"
#include "screens/dungeon/fubennormalcomponent.h"
#include "screens/dungeon/fubenrewarddetailcomponent.h"
#include "screens/dungeon/fubensaorewardcomponent.h"
#include "screens/dungeon/saodangcomponent.h"
#include "screens/dungeon/saodangrewardcomponent.h"
#include "screens/dungeon/treasurefubencomponent.h"
#include "screens/events/angelactivegetcomponent.h"
#include "screens/events/angleactivecomponent.h"
#include "screens/events/cardactive.h"
#include "screens/events/corporatebosscomponent.h"
#include "screens/events/dailytaskcomponent.h"
#include "screens/events/expendcomponent.h"
#include "screens/events/godactivecomponent.h"
#include "screens/events/godweaponactivecomponent.h"
#include "screens/events/highsunshinecomponent.h"
#include "screens/events/holidaycomponent.h"
#include "screens/events/magicactivecomponent.h"
#include "screens/events/recovercomponent.h"
#include "screens/events/rewardcomponent.h"
#include "screens/events/serveropencomponent.h"
#include "screens/events/sunshinecomponent.h"
#include "screens/events/trunplatecomponent.h"
#include "screens/gifts/dailysignincomponent.h"
#include "screens/gifts/giftcardexchangecomponent.h"
#include "screens/gifts/levelupgiftcomponet.h"
#include "screens/gifts/logingiftcomponent.h"
#include "screens/gifts/lunchcomponent.h"
#include "screens/gifts/newuserrewardcomponent.h"
#include "screens/gifts/stargiftbuttoncomponent.h"
#include "screens/gifts/stargiftcomponent.h"
#include "screens/gifts/starinfocomponent.h"
#include "screens/guild/armybankcomponent.h"
#include "screens/guild/armybankdrawcomponent.h"
#include "screens/guild/armybarrackavailablehero.h"
#include "screens/guild/armybarrackchoosehero.h"
#include "screens/guild/armybarrackscomponent.h"
#include "screens/guild/armyentrancecomponent.h"
#include "screens/guild/armyexchangecomponent.h"
#include "screens/guild/armyhallcomponent.h"
#include "screens/guild/armyhomecomponent.h"
#include "screens/guild/armyhousedetailcomponent.h"
#include "screens/guild/armymaterialcomponent.h"
#include "screens/guild/armyrobcomponent.h"
#include "screens/guild/armyworkcomponet.h"
#include "screens/guild/createarmycomponent.h"
#include "screens/guild/joinarmycomponent.h"
#include "screens/hero/buytempestcomponent.h"
#include "screens/hero/herocomponent.h"
#include "screens/hero/herodetailcomponent.h"
#include "screens/hero/herolistcomponent.h"
#include "screens/hero/herorebirthcomponent.h"
#include "screens/hero/heroselectcomponent.h"
#include "screens/hero/herosoulupcomponent.h"
#include "screens/hero/herostarcomponent.h"
#include "screens/hero/herostardetailcomponent.h"
#include "screens/hero/heroupgradecomponent.h"
#include "screens/hero/heroupgradeeffectcomponent.h"
#include "screens/items/bagcomponent.h"
#include "screens/items/equipnewcomponent.h"
#include "screens/items/equipoptioncomponent.h"
#include "screens/items/fuwencomponent.h"
#include "screens/items/fuwenselectcomponent.h"
#include "screens/items/fuwenstarsuccesscomponent.h"
#include "screens/items/fuwenstarup.h"
#include "screens/login/createusercomponent.h"
#include "screens/login/loadingcomponent.h"
#include "screens/login/logincompoment.h"
#include "screens/login/mainlogincomponent.h"
#include "screens/login/mainregistercomponent.h"
#include "screens/login/mainserverlistcomponent.h"
#include "screens/main/mainbuttoncomponent.h"
#include "screens/main/maincomponent.h"
#include "screens/main/noticecomponentandroid.h"
#include "screens/main/playerinfocomponent.h"
#include "screens/main/settingcomponent.h"
#include "screens/pvp/athleticrewardcomponent.h"
#include "screens/pvp/athleticscomponent.h"
#include "screens/pvp/pvpalliancebattlecomponent.h"
#include "screens/pvp/pvpalliancecheckcomponent.h"
#include "screens/pvp/pvpcomponent.h"
#include "screens/pvp/pvpembattlecomponent.h"
#include "screens/pvp/pvpwholecomponent.h"
#include "screens/rewards/itemtenthrewardcomponent.h"
#include "screens/rewards/manyitemcomponent.h"
#include "screens/rewards/newitemcomponent.h"
#include "screens/rewards/newitemshinecomponent.h"
#include "screens/rewards/rewardboxbigcomponent.h"
#include "screens/rewards/rewardboxcomponent.h"
#include "screens/rewards/superstonecomponent.h"
#include "screens/shop/batchgettingcomponent.h"
#include "screens/shop/batchshopcomponent.h"
#include "screens/shop/secretsummoncomponent.h"
#include "screens/shop/shopbuycomponent.h"
#include "screens/shop/shoplistcomponent.h"
#include "screens/social/chatcomponent.h"
#include "screens/social/mailcomponent.h"
#include "screens/social/mailsecondcomponent.h"
#include "screens/social/newfriendcomponent.h"
#include "screens/social/privatemsgcomponent.h"
#include "screens/social/sharecomponent.h"
#include "screens/social/socialwholecomponent.h"
#include "screens/startup/screensstartup.h"
#include "screens/tower/newtowercomponent.h"
#include "screens/tower/newtowerexchangecomponent.h"
#include "screens/tower/newtowerrankcomponent.h"
#include "screens/tower/newtowersectioncomponent.h"
#include "screens/tower/towercomponent.h"
#include "screens/tower/towerrankcomponent.h"
#include "screens/tower/towerstatebonuscomponent.h"
#include "screens/visit/visitcomponent.h"
#include "ui/uicompomentcreater.h"

namespace {

// Ties the name a controller is looked up by to the function that builds it, so that registering
// and unregistering read the same spelling. className is a bare pointer and the row copies no
// characters: it must point at text that lives as long as the table, which the string literals in
// the rows do. maker has the creator's own type and can be handed to registerController as it is.
// row() fills the two fields by position, so their order here and in its braces must stay the
// same.
struct ControllerRow {
    const char* className;
    UICompomentCreater::ControllerMaker maker;
};

// Makes the row for one controller type. The type has to be written out, as in
// row<ShareComponent>("ShareComponent"), because it cannot be deduced from a text argument. That
// call gives a row named "ShareComponent" whose maker builds a new ShareComponent. The compiler
// does not compare the two spellings: a slip in the type fails to compile, while a slip in the
// text compiles and registers the controller under the wrong name. Controller must be a complete
// class derived from UICompoment with a public default constructor, which is why the header of
// each controller is included above.
template <class Controller>
ControllerRow row(const char* className) {
    // The lambda captures nothing, not even className, so it can be called long after row() has
    // returned. The type to build is fixed in its code, one lambda for each Controller. The cast
    // makes its return type UICompoment* for all of them; without it each lambda would return its
    // own class's pointer, and a plain function pointer type returning the base would not accept
    // it. No controller is constructed while the row is made: new runs at each call of the maker,
    // gives a fresh object every time, and the row keeps no pointer to it.
    return {className, [] { return static_cast<UICompoment*>(new Controller); }};
}

// Gives both directions of registerScreenControllers the same rows, so that a name put in by one
// call is the name taken out by the other. To add a screen, include its header and add one row
// with the class name spelled exactly as the screen factory's table has it, odd spellings such as
// "LevelupGiftComponet" or "PVPAllIanceCheckComponent" included. Look through the whole table
// first: gifts/, guild/ and pvp/ each have two groups, and a class listed twice would be
// registered twice in one walk. The groups serve the reader; the loop below ignores them.
const std::vector<ControllerRow>& controllerTable() {
    // The table is built when control first reaches this line, not at the library's load, so it
    // does not depend on the order in which static objects of other source files are constructed.
    // The language runs the initializer once, and later calls skip the whole list. Building it
    // constructs no screen, since a row only holds a name and a function. The const keeps rows
    // from being added, dropped or changed afterwards, so references to them stay good until the
    // program ends.
    static const std::vector<ControllerRow> table = {
        // --- login/: the login road ---
        row<LoginCompoment>("LoginCompoment"),
        row<LoadingComponent>("LoadingComponent"),
        row<MainServerListComponent>("MainServerListComponent"),
        row<MainLoginComponent>("MainLoginComponent"),
        row<MainRegisterComponent>("MainRegisterComponent"),
        row<CreateUserComponent>("CreateUserComponent"),
        // --- main/: the main scene ---
        row<MainComponent>("MainComponent"),
        row<MainButtonComponent>("MainButtonComponent"),
        row<PlayerInfoComponent>("PlayerInfoComponent"),
        row<NoticeComponentAndroid>("NoticeComponentAndroid"),
        row<SettingComponent>("SettingComponent"),
        // --- dialogs/: the shared dialogs and overlays ---
        row<ChoiceBoxComponent>("ChoiceBoxComponent"),
        row<MessageBoxComponent>("MessageBoxComponent"),
        row<MessageBox2Component>("MessageBox2Component"),
        row<MoveBackComponent>("MoveBackComponent"),
        row<TipsComponent>("TipsComponent"),
        row<InfoTipComponent>("InfoTipComponent"),
        row<DescriptionComponent>("DescriptionComponent"),
        row<NewPlayerGuideComponent>("NewPlayerGuideComponent"),
        row<NeedAlterComponent>("NeedAlterComponent"),
        row<RoleLevelupComponent>("RoleLevelupComponent"),
        row<TaskComponent>("TaskComponent"),
        row<ChangeNameComponent>("ChangeNameComponent"),
        row<OtherComponent>("OtherComponent"),
        row<AnnounceComponent>("AnnounceComponent"),
        // --- rewards/: the reward boxes and the reveals ---
        row<RewardBoxComponent>("RewardBoxComponent"),
        row<RewardBoxBigComponent>("RewardBoxBigComponent"),
        row<NewItemComponent>("NewItemComponent"),
        row<NewItemShineComponent>("NewItemShineComponent"),
        row<ManyItemComponent>("ManyItemComponent"),
        row<ItemTenthRewardComponent>("ItemTenthRewardComponent"),
        row<SuperStoneComponent>("SuperStoneComponent"),
        // --- hero/: the hero screens ---
        row<HeroComponent>("HeroComponent"),
        row<HeroDetailComponent>("HeroDetailComponent"),
        row<HeroListComponent>("HeroListComponent"),
        row<HeroSelectComponent>("HeroSelectComponent"),
        row<HeroRebirthComponent>("HeroRebirthComponent"),
        row<BuyTempestComponent>("BuyTempestComponent"),
        row<HeroSoulupComponent>("HeroSoulupComponent"),
        row<HeroStarComponent>("HeroStarComponent"),
        row<HeroStarDetailComponent>("HeroStarDetailComponent"),
        row<HeroUpgradeComponent>("HeroUpgradeComponent"),
        row<HeroUpgradeEffectComponent>("HeroUpgradeEffectComponent"),
        // --- battleflow/: the battle's result, banners, start guide, story dialog, first battle
        // ---
        row<BattleResultComponent>("BattleResultComponent"),
        row<BattleRoundComponent>("BattleRoundComponent"),
        row<BattleBeginGuideComponent>("BattleBeginGuideComponent"),
        row<GuideNewFunctionComponent>("GuideNewFunctionComponent"),
        row<DiscoveryBeginComponent>("DiscoveryBeginComponent"),
        row<BattleDialogComponent>("BattleDialogComponent"),
        row<FirstEnterGameComponent>("FirstEnterGameComponent"),
        row<FirstExitBattleComponent>("FirstExitBattleComponent"),
        row<FailHandleComponent>("FailHandleComponent"),
        // --- dungeon/: the dungeon screens ---
        row<FubenNormalComponent>("FubenNormalComponent"),
        row<SaoDangComponent>("SaoDangComponent"),
        row<FubenSaoRewardComponent>("FubenSaoRewardComponent"),
        row<SaodangRewardComponent>("SaodangRewardComponent"),
        row<FubenMinutesComponent>("FubenMinutesComponent"),
        row<TreasureFubenComponent>("TreasureFubenComponent"),
        row<FubenComponent>("FubenComponent"),
        row<FubenRewardDetailComponent>("FubenRewardDetailComponent"),
        // --- items/: the bag, equipment compose, runes, the card option screen ---
        row<FuWenComponent>("FuWenComponent"),
        row<FuWenSelectComponent>("FuWenSelectComponent"),
        row<FuWenStarUp>("FuWenStarUp"),
        row<FuWenStarSuccessComponent>("FuWenStarSuccessComponent"),
        row<EquipOptionComponent>("EquipOptionComponent"),
        row<EquipNewComponent>("EquipNewComponent"),
        row<BagComponent>("BagComponent"),
        // --- gifts/: the star gifts ---
        row<StarGiftButtonComponent>("StarGiftButtonComponent"),
        row<StarGiftComponent>("StarGiftComponent"),
        row<StarInfoComponent>("StarInfoComponent"),
        // --- gifts/: gift codes, level-up, login and new-user gifts, the daily sign-in ---
        row<GiftCardExchangeComponent>("GiftCardExchangeComponent"),
        row<LevelupGiftComponet>("LevelupGiftComponet"),
        row<LoginGiftComponent>("LoginGiftComponent"),
        row<NewUserRewardComponent>("NewUserRewardComponent"),
        row<DailySigninComponent>("DailySigninComponent"),
        row<LunchComponent>("LunchComponent"),
        // --- shop/: the shop hub, the goods list, the quantity dialogs, summoning ---
        row<ShopBuyComponent>("ShopBuyComponent"),
        row<ShopListComponent>("ShopListComponent"),
        row<BatchShopComponent>("BatchShopComponent"),
        row<BatchGettingComponent>("BatchGettingComponent"),
        row<SecretSummonComponent>("SecretSummonComponent"),
        // --- guild/: the guild screens ---
        row<ArmyEntranceComponent>("ArmyEntranceComponent"),
        row<JoinArmyComponent>("JoinArmyComponent"),
        row<CreateArmyComponent>("CreateArmyComponent"),
        row<ArmyHomeComponent>("ArmyHomeComponent"),
        row<ArmyHallComponent>("ArmyHallComponent"),
        row<ArmyWorkComponet>("ArmyWorkComponet"),
        row<ArmyHouseDetailComponent>("ArmyHouseDetailComponent"),
        row<ArmyExchangeComponent>("ArmyExchangeComponent"),
        row<ArmyBankComponent>("ArmyBankComponent"),
        row<ArmyBankDrawComponent>("ArmyBankDrawComponent"),
        row<ArmyBarracksComponent>("ArmyBarracksComponent"),
        row<ArmyBarrackAvailableHero>("ArmyBarrackAvailableHero"),
        row<ArmyBarrackChooseHeroComponent>("ArmyBarrackChooseHeroComponent"),
        row<ArmyRobComponent>("ArmyRobComponent"),
        // --- charge/: recharge and VIP ---
        row<ChargeComponent>("ChargeComponent"),
        row<ChargeOtherMoneyComponent>("ChargeOtherMoneyComponent"),
        row<ChargeMonthComponent>("ChargeMonthComponent"),
        row<VipComponent>("VipComponent"),
        row<ChargeBenifitComponent>("ChargeBenifitComponent"),
        row<HotbuyComponent>("HotbuyComponent"),
        row<ChargeReturnPhoneFareComponent>("ChargeReturnPhoneFareComponent"),
        row<GetChargeRewardComponent>("GetChargeRewardComponent"),
        row<HuafeiComponent>("HuafeiComponent"),
        row<JingDongCardComponent>("JingDongCardComponent"),
        // --- guild/: the guild screens ---
        row<ArmyMaterialComponent>("ArmyMaterialComponent"),
        // --- social/: mail, friends, the social hub and sharing ---
        row<MailComponent>("MailComponent"),
        row<MailSecondComponent>("MailSecondComponent"),
        row<PrivateMsgComponent>("PrivateMsgComponent"),
        row<NewFriendComponent>("NewFriendComponent"),
        row<SocialWholeComponent>("SocialWholeComponent"),
        row<ShareComponent>("ShareComponent"),
        row<ChatComponent>("ChatComponent"),
        // --- pvp/: robbing and the camp war ---
        row<PVPComponent>("PVPComponent"),
        row<PvpEmBattleComponent>("PvpEmBattleComponent"),
        row<PVPAllianceBattleComponent>("PVPAllianceBattleComponent"),
        row<PVPAllIanceCheckComponent>("PVPAllIanceCheckComponent"),
        // --- pvp/: the arena and its rewards, the PvP hub ---
        row<AthleticsComponent>("AthleticsComponent"),
        row<AthleticRewardComponent>("AthleticRewardComponent"),
        row<PVPWholeComponent>("PVPWholeComponent"),
        // --- visit/: visiting another player's heroes ---
        row<VisitComponent>("VisitComponent"),
        // --- events/: the activity list, the timed events, their shops and the world boss ---
        row<DailyTaskComponent>("DailyTaskComponent"),
        row<RewardComponent>("RewardComponent"),
        row<ServerOpenComponent>("ServerOpenComponent"),
        row<ExpendComponent>("ExpendComponent"),
        row<GodWeaponActiveComponent>("GodWeaponActiveComponent"),
        row<MagicActiveComponent>("MagicActiveComponent"),
        row<TrunplateComponent>("TrunplateComponent"),
        row<CardActive>("CardActive"),
        row<AngleActiveComponent>("AngleActiveComponent"),
        row<AngelActiveGetComponent>("AngelActiveGetComponent"),
        row<GodActiveComponent>("GodActiveComponent"),
        row<HolidayComponent>("HolidayComponent"),
        row<CorporateBossComponent>("CorporateBossComponent"),
        row<SunShineComponent>("SunShineComponent"),
        row<HighSunShineComponent>("HighSunShineComponent"),
        row<RecoverComponent>("RecoverComponent"),
        // --- tower/: the old tower and its ranking, the new tower, its map, bonus choice, exchange
        // and ranking ---
        row<TowerComponent>("TowerComponent"),
        row<TowerRankComponent>("TowerRankComponent"),
        row<NewTowerComponent>("NewTowerComponent"),
        row<NewTowerSectionComponent>("NewTowerSectionComponent"),
        row<TowerStateBonusComponent>("TowerStateBonusComponent"),
        row<NewTowerExchangeComponent>("NewTowerExchangeComponent"),
        row<NewTowerRankComponent>("NewTowerRankComponent"),
    };
    // The table is static, so the reference outlives this call. Returning it by value would copy
    // every row on each registration and each removal.
    return table;
}

}  // namespace

// With true it enters every row of the table with UICompomentCreater, with false it takes the same
// names out again. For the ShareComponent row, true leads to registerController("ShareComponent",
// maker) and false to unregisterController("ShareComponent"). No record is kept here of whether
// the controllers are already enlisted: a second call with the same flag walks the whole table
// again and leaves the handling of repeats to the creator. The function deals only in makers, so
// it neither builds a screen nor destroys one that is open, and it reports no result to its
// caller.
void registerScreenControllers(bool enlist) {
    // The first walk also builds the table. Rows are visited from top to bottom in both
    // directions; removal needs no reverse order here, because no row refers to another. The loop
    // variable is a reference, so neither the name pointer nor the maker is copied by the loop
    // itself.
    for (const ControllerRow& entry : controllerTable()) {
        // The flag does not change during the walk, so one call either registers all rows or
        // unregisters all of them, never a mixture. Removal passes the name alone: the creator's
        // entry is found by className, so a name changed in the table changes both calls together.
        if (enlist)
            UICompomentCreater::registerController(entry.className, entry.maker);
        else
            UICompomentCreater::unregisterController(entry.className);
    }
}
