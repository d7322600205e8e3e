#pragma once

// Every text that the window writes, in one place. Amount labels are a fixed
// prefix with exact runs of spaces and then the grouped amount: the runs line
// the numbers of a pair up in the fixed-pitch font, so keep them as they are.

#include <QString>

namespace texts {

inline const QString kTitle = QStringLiteral("Мерцалин 4 (Зурмала Онлайн)");

// Price band labels: the numbers of a pair line up in the fixed-pitch font.
inline const QString kMinPrefix = QStringLiteral("Минимум:  ");
inline const QString kMaxPrefix = QStringLiteral("Максимум: ");
inline const QString kNoPrice = QStringLiteral("         ");  // nine spaces
inline const QString kDuckPrefix = QStringLiteral("В лавку:    ");
inline const QString kRatePrefix = QStringLiteral(" = ");

// Sale results, and the placeholders shown while a typed price is not settled:
// one space fewer than the prefixes.
inline const QString kSellTaxPrefix = QStringLiteral("Вы заплатили налог:  ");
inline const QString kIncomePrefix = QStringLiteral("Вы получили:             ");
inline const QString kSellTaxPlaceholder = QStringLiteral("Вы заплатили налог: 0");
inline const QString kIncomePlaceholder = QStringLiteral("Вы получили:            0");

// The pendant picture's hint.
inline const QString kShopHintPrefix = QStringLiteral("Цена в лавке: ");
inline const QString kUpgradeHintPrefix = QStringLiteral("Цена следующего улучшения: ");
inline const QString kHintSuffix = QStringLiteral(" кри/зел");

// Pendant title: name, level and resales left.
inline const QString kLevelOpen = QStringLiteral(" (ур.");
inline const QString kResalesOpen = QStringLiteral(")  ПП: ");

// The tax label by law (0 not in force, 1 in force), guild and bag: the game's
// captions follow no rule of spacing, each cell has its own.
inline const QString kTaxCaptions[2][3][3] = {
    {{QStringLiteral("Налог    10 %"), QStringLiteral("Налог    15 %"), QStringLiteral("Налог    20 %")},
     {QStringLiteral("Налог    10 %"), QStringLiteral("Налог    15 %"), QStringLiteral("Налог    20 %")},
     {QStringLiteral("Налог    5  %"), QStringLiteral("Налог   7.5 %"), QStringLiteral("Налог    10 %")}},
    {{QStringLiteral("Налог    10 %"), QStringLiteral("Налог    15 %"), QStringLiteral("Налог    20 %")},
     {QStringLiteral("Налог    15  %"), QStringLiteral("Налог   22.5 %"), QStringLiteral("Налог    30  %")},
     {QStringLiteral("Налог    0   %"), QStringLiteral("Налог    0   %"), QStringLiteral("Налог    0   %")}},
};

inline const QString kFarmGroupPrefix = QStringLiteral("ФГ: ");
inline const QString kFarmGroupDash = QStringLiteral(" - ");

inline const QString kGuilds[3] = {QStringLiteral("Безгильдийный"),
                                   QStringLiteral("Другая гильдия"),
                                   QStringLiteral("Толстосум")};
inline const QString kBags[3] = {QStringLiteral("Рюкзачубище: 12 мест"),
                                 QStringLiteral("Черносумля: 8 мест"),
                                 QStringLiteral("Висючка: 4 места")};
inline const QString kLawOnHint =
    QStringLiteral("Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше.");
inline const QString kLawOffHint =
    QStringLiteral("Толстосумы платят половину налога.\r\nДругие гильдии платят стандартный налог.");
inline const QString kLawDesignHint =
    QStringLiteral("Толстосумы освобождены от налога, другие гильдии платят на 50% больше");

inline const QString kSellForCrystals = QStringLiteral("Продажа за кристаллы");
inline const QString kSellForGold = QStringLiteral("Продажа за золото");

// Number dialogs.
inline const QString kCharLevelCaption = QStringLiteral("Уровень Вашего персонажа");
inline const QString kCharLevelPrompt = QStringLiteral("Укажите число от 4 до 79");
inline const QString kPendLevelCaption = QStringLiteral("Уровень кулона");
inline const QString kPendLevelPrompt = QStringLiteral("Укажите число от 1 до ");
inline const QString kReSellCaption = QStringLiteral("Количество перепродаж");
inline const QString kReSellPrompt = QStringLiteral("Укажите число от 0 до 10");
inline const QString kRateCaption = QStringLiteral("Цена кристалла");
inline const QString kRatePrompt = QStringLiteral("Укажите число от 1 до 9 999 999");
inline const QString kBadNumber = QStringLiteral("Неверное либо недопустимое числовое значение: ");

// Copy menu.
inline const QString kCopy = QStringLiteral("Копировать");

// The link to the community wiki's page of other programs.
inline const QString kLinkText = QStringLiteral("Другие программы...");
inline const QString kLinkPath = QStringLiteral("/index.php?title=Programms");

// Design-time captions: what the start-up state shows. They stand until the
// first refresh, and for good when the start-up answer is no number.
inline const QString kStartPendTitle = QStringLiteral("Нубайчик (ур.1)  ПП: 10");
inline const QString kStartTax = QStringLiteral("Налог    10 %");
inline const QString kStartMinCrys = QStringLiteral("Минимум:  1");
inline const QString kStartMaxCrys = QStringLiteral("Максимум: 3");
inline const QString kStartMaxGold = QStringLiteral("          ");  // ten spaces
inline const QString kStartSellTax = QStringLiteral("Вы заплатили налог:  1");
inline const QString kStartIncome = QStringLiteral("Вы получили:             0");
inline const QString kStartMaxLevel = QStringLiteral("1");
inline const QString kStartReSell = QStringLiteral("10");
inline const QString kStartFarmGroup = QStringLiteral("ФГ: 4 - 6");
inline const QString kStartRate = QStringLiteral(" = 785");
inline const QString kStartShopPrice = QStringLiteral("В лавку:    589");
inline const QString kStartPendHint = QStringLiteral("Цена в лавке: 3 кри/зел");
inline const QString kStartSellPrice = QStringLiteral("1");

// Design-time captions and hints of the fixed controls.
inline const QString kLevelCaption = QStringLiteral("Уровень кулона:");
inline const QString kCalc = QStringLiteral("Расcчитать");  // the fourth letter is a Latin c
inline const QString kMax = QStringLiteral("Max");
inline const QString kChange = QStringLiteral("Сменить кулон");
inline const QString kLaw = QStringLiteral("Закон о нулевом налоге");
inline const QString kSellPriceCaption = QStringLiteral("Цена продажи");

inline const QString kPendNameHint = QStringLiteral("Для выбора кулона кликните по названию");
inline const QString kTaxHint = QStringLiteral("Текущий налог на продажу");
inline const QString kGoldHint = QStringLiteral("Цена золотом");
inline const QString kCrysHint = QStringLiteral("Цена кристаллами");
inline const QString kToGoldHint = QStringLiteral("Кликните, для оплаты золотом");
inline const QString kToCrystalsHint = QStringLiteral("Кликните, для оплаты кристаллами");
inline const QString kReSellHint =
    QStringLiteral("Количество перепродаж. Кликните, чтобы изменить...");
inline const QString kFarmGroupHint = QStringLiteral("Ваша фермерская группа (продавца)");
inline const QString kRateHint = QStringLiteral("Цена кристалла");
inline const QString kCalcHint = QStringLiteral("Расчитать доход с продажи по этой цене");
inline const QString kMaxHint = QStringLiteral("Установить максимальный уровень");

}  // namespace texts
