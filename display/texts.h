#pragma once

// Every text the calculator shows, in one place, as UTF-8: the window converts
// them, the page gets them from the build. Amount labels are a fixed prefix
// with exact runs of spaces and then the grouped amount: the runs line the
// numbers of a pair up in the fixed-pitch font, so keep them as they are.

#include <array>
#include <string_view>

namespace display::texts {

using Text = std::string_view;

inline constexpr Text kTitle = "Мерцалин 4 (Зурмала Онлайн)";

// Other rules than the built-in ones, after the title and in the page's
// status line: "правила «Патч» от 2026-12-20".
inline constexpr Text kTitleSeparator = " — ";
inline constexpr Text kRulesOpen = "правила «";
inline constexpr Text kRulesDate = "» от ";
inline constexpr Text kRulesClose = "";

// The error box of a rules file that could not be read or was refused, and
// the page's status line then, before the reader's line ("rules.toml:41:15:
// ...").
inline constexpr Text kRulesRefused = "Правила игры не прочитаны, расчёт идёт по встроенным: ";

// The picture of a pendant that the built-in rules do not have.
inline constexpr Text kNoPendantPicture = "pendants/none";

// Price band labels: the numbers of a pair line up in the fixed-pitch font.
inline constexpr Text kMinPrefix = "Минимум:  ";
inline constexpr Text kMaxPrefix = "Максимум: ";
inline constexpr Text kNoPrice = "         ";  // nine spaces
inline constexpr Text kDuckPrefix = "В лавку:    ";
inline constexpr Text kRatePrefix = " = ";

// Sale results, and the placeholders shown while a typed price is not settled:
// one space fewer than the prefixes.
inline constexpr Text kSellTaxPrefix = "Вы заплатили налог:  ";
inline constexpr Text kIncomePrefix = "Вы получили:             ";
inline constexpr Text kSellTaxPlaceholder = "Вы заплатили налог: 0";
inline constexpr Text kIncomePlaceholder = "Вы получили:            0";

// The pendant picture's hint.
inline constexpr Text kShopHintPrefix = "Цена в лавке: ";
inline constexpr Text kUpgradeHintPrefix = "Цена следующего улучшения: ";
inline constexpr Text kHintSuffix = " кри/зел";

// Pendant title: name, level and resales left.
inline constexpr Text kLevelOpen = " (ур.";
inline constexpr Text kResalesOpen = ")  ПП: ";

inline constexpr Text kFarmGroupPrefix = "ФГ: ";
inline constexpr Text kFarmGroupDash = " - ";

inline constexpr std::array<Text, 3> kGuilds = {"Безгильдийный", "Другая гильдия", "Толстосум"};
inline constexpr std::array<Text, 3> kBags = {"Рюкзачубище: 12 мест", "Черносумля: 8 мест",
                                              "Висючка: 4 места"};
inline constexpr Text kLawOnHint =
    "Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше.";
inline constexpr Text kLawOffHint =
    "Толстосумы платят половину налога.\r\nДругие гильдии платят стандартный налог.";

// The currency list, item 0 crystals and item 1 gold.
inline constexpr std::array<Text, 2> kCurrencies = {"Продажа за кристаллы", "Продажа за золото"};

// Number dialogs.
inline constexpr Text kCharLevelCaption = "Уровень Вашего персонажа";
inline constexpr Text kCharLevelPrompt = "Укажите число от 4 до 79";
inline constexpr Text kPendLevelCaption = "Уровень кулона";
inline constexpr Text kPendLevelPrompt = "Укажите число от 1 до ";
inline constexpr Text kReSellCaption = "Количество перепродаж";
inline constexpr Text kReSellPrompt = "Укажите число от 0 до 10";
inline constexpr Text kRateCaption = "Цена кристалла";
inline constexpr Text kRatePrompt = "Укажите число от 1 до 9 999 999";
inline constexpr Text kBadNumber = "Неверное либо недопустимое числовое значение: ";

// Copy menu.
inline constexpr Text kCopy = "Копировать";

// The link to the community wiki's page of other programs.
inline constexpr Text kLinkText = "Другие программы...";
inline constexpr Text kLinkPath = "/index.php?title=Programms";

// The upper gold band's design-time caption: one blank more than a refresh
// writes, until the first refresh.
inline constexpr Text kStartMaxGold = "          ";  // ten spaces

// Captions and hints of the fixed controls.
inline constexpr Text kLevelCaption = "Уровень кулона:";
inline constexpr Text kCalc = "Расcчитать";  // the fourth letter is a Latin c
inline constexpr Text kMax = "Max";
inline constexpr Text kChange = "Сменить кулон";
inline constexpr Text kLaw = "Закон о нулевом налоге";
inline constexpr Text kSellPriceCaption = "Цена продажи";

inline constexpr Text kPendNameHint = "Для выбора кулона кликните по названию";
inline constexpr Text kTaxHint = "Текущий налог на продажу";
inline constexpr Text kGoldHint = "Цена золотом";
inline constexpr Text kCrysHint = "Цена кристаллами";
inline constexpr Text kToGoldHint = "Кликните, для оплаты золотом";
inline constexpr Text kToCrystalsHint = "Кликните, для оплаты кристаллами";
inline constexpr Text kReSellHint = "Количество перепродаж. Кликните, чтобы изменить...";
inline constexpr Text kFarmGroupHint = "Ваша фермерская группа (продавца)";
inline constexpr Text kRateHint = "Цена кристалла";
inline constexpr Text kCalcHint = "Расчитать доход с продажи по этой цене";
inline constexpr Text kMaxHint = "Установить максимальный уровень";

// What a screen reader says of the controls that show their state only as a
// picture or a bare number.
inline constexpr Text kPendantName = "Кулон: ";
inline constexpr Text kPendantList = "Кулон";
inline constexpr Text kResalesName = "Перепродаж осталось: ";
inline constexpr Text kCharLevelName = "Уровень персонажа ";
inline constexpr Text kNameSeparator = ", ";
inline constexpr Text kRateName = "Цена кристалла в золоте: ";
inline constexpr Text kGuildName = "Гильдия: ";
inline constexpr Text kBagName = "Сумка: ";
inline constexpr Text kChosen = ", выбрано";
inline constexpr Text kGoldName = "Продажа за золото";
inline constexpr Text kCrystalsName = "Продажа за кристаллы";
inline constexpr Text kToGoldName = "Продажа за кристаллы. Сменить на золото";
inline constexpr Text kToCrystalsName = "Продажа за золото. Сменить на кристаллы";
inline constexpr Text kCurrencyListName = "Валюта продажи";
inline constexpr Text kInGold = "Золото. ";
inline constexpr Text kInCrystals = "Кристаллы. ";
inline constexpr Text kNoPriceName = "Нет цены";
inline constexpr Text kTopLevelName = "Высший уровень: ";
// The signs either side of the crystal rate: one crystal is worth so much gold.
inline constexpr Text kCrystalSignName = "Кристалл";
inline constexpr Text kGoldSignName = "Золото";
inline constexpr Text kSellPriceName = "Цена продажи";
// The calculate button in Russian letters, as a screen reader should say it.
inline constexpr Text kCalcName = "Рассчитать";

// The wanted income's question, asked by a double click on "Вы получили:", and
// what is said when even the band's top nets less.
inline constexpr Text kIncomeCaption = "Доход с продажи";
inline constexpr Text kIncomePrompt = "Сколько Вы хотите получить?";
inline constexpr Text kIncomeOutOfReach = "Столько не получить: больше всего, {}, Вы получите по наибольшей цене, {}.";

// Why a figure is what it is: the second item of the price labels' menu, the
// box it opens, and the steps in it. Each {} takes the next number of the case.
inline constexpr Text kExplainItem = "Как посчитано…";
inline constexpr Text kExplainCaption = "Как посчитано: ";
inline constexpr std::array<Text, 10> kFigures = {
    "Минимум в кристаллах", "Максимум в кристаллах", "Минимум в золоте", "Максимум в золоте",
    "Цена кристалла",       "Налог на продажу",      "Вы заплатили налог", "Вы получили",
    "В лавку",              "Следующее улучшение"};
inline constexpr Text kStepPendant = "Кулон «{}», уровень {} из {}.";
inline constexpr Text kStepValueFirst = "Стоимость на уровне 1 — его цена: {} кри.";
inline constexpr Text kStepValue = "Стоимость на уровне {} (цена уровня 1 и всех улучшений до него): {} кри.";
inline constexpr Text kStepResales = "Перепродаж осталось {}: множитель 1 − (10 − {}) × {} = {}.";
inline constexpr Text kStepRateGroup = "Фермерская группа {} считается как группа {}.";
inline constexpr Text kStepRateTable = "Цена кристалла группы {}: {} / {} × {} = {} зол.";
inline constexpr Text kStepRateTyped = "Цена кристалла введена: {} зол.";
inline constexpr Text kStepRateRounded = "Цена кристалла, округлённая до целого: {} зол.";
inline constexpr Text kStepGoldValue = "Стоимость в золоте: {} × {} = {} зол.";
inline constexpr Text kStepMaxCrysFirst = "Максимум: {} × {} = {}, вверх до целого: {}.";
inline constexpr Text kStepMaxCrys = "Максимум: {} × {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepMaxGold = "Максимум в золоте: {} × {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepNoGold = "На уровне 1 цены в золоте нет.";
inline constexpr Text kStepOneLevel = "У кулона один уровень: минимум — наименьшая цена, {}.";
inline constexpr Text kStepNoClass = "Цены кулона нет среди классов цены правил: минимум остался прежним, {}.";
inline constexpr Text kStepClassTop = "Класс цены {}, строка высшего уровня.";
inline constexpr Text kStepClassOther = "Класс цены {}, строка уровней ниже высшего.";
inline constexpr Text kStepCrysBase = "Основа: {} / 4 + {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepMinCrys = "Минимум: {} × {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepGoldBase = "Основа в золоте: {} × ({} − {}) / 4 + {} + {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepMinGold = "Минимум в золоте: {} × {} = {}, до целого (половина вверх): {}.";
inline constexpr Text kStepMinGoldClosed =
    "Минимум в золоте: {} × {} = {}, до целого {}; это выше максимума, и минимум равен ему: {}.";
inline constexpr std::array<Text, 2> kStepLaw = {"Закон о нулевом налоге не действует", "Закон о нулевом налоге действует"};
inline constexpr Text kStepTaxCell = "{}, гильдия «{}», сумка «{}»: налог {} %.";
inline constexpr Text kStepTaxRate = "Налог {} %.";
inline constexpr Text kStepPrice = "Цена продажи {} в пределах рынка от {} до {}; цена вне их берётся по ближней границе.";
inline constexpr Text kStepPriceBelow = "Цена {} ниже минимума {}: продаётся по минимуму.";
inline constexpr Text kStepPriceAbove = "Цена {} выше максимума {}: продаётся по максимуму.";
inline constexpr Text kStepTax = "Налог: {} % от {} = {}, вверх до целого: {}.";
inline constexpr Text kStepTaxHair =
    "Налог: {} % от {} = {} с ничтожным избытком (доля {} % хранится чуть больше точной), вверх до целого: {}.";
inline constexpr Text kStepIncome = "Вы получили: {} − {} = {}.";
inline constexpr Text kStepShop = "В лавку: {} × {} = {}; × {} = {}, вверх до целого: {} зол.";
inline constexpr Text kStepNextOneLevel = "У кулона один уровень: улучшать нечего.";
inline constexpr Text kStepNextTop = "Кулон на высшем уровне: улучшать нечего.";
inline constexpr Text kStepNext = "Улучшение до уровня {} стоит {} кри.";
inline constexpr Text kShopOrMarket = "Лавка или рынок:";
inline constexpr Text kStepShopPays = "Лавка заплатит {} зол.";
inline constexpr std::array<Text, 2> kStepMarket = {
    "Рынок за кристаллы: по наибольшей цене, {}, Вы получите {} кри, по цене продажи, {}, — {} кри.",
    "Рынок за золото: по наибольшей цене, {}, Вы получите {} зол., по цене продажи, {}, — {} зол."};

// The page's own: its dialogs' buttons (the window takes the toolkit's), what
// a copy reports, and a browser that cannot run the calculation.
inline constexpr Text kOk = "OK";
inline constexpr Text kCancel = "Отмена";
inline constexpr Text kCopied = "Скопировано: ";
inline constexpr Text kCopyRefused = "Браузер не разрешил запись в буфер обмена";
inline constexpr Text kLoadFailed = "Не удалось запустить расчёт в этом браузере.";
// A newer build of the page has been kept for offline use and waits for the
// next load.
inline constexpr Text kUpdateReady = "Доступна новая версия — обновите страницу";
// The browser would not let the page's files be kept (its storage refused the
// cache): the page works from the host and will not open without a network.
inline constexpr Text kNotKeptOffline = "Не удалось сохранить страницу для работы без сети";
// Rules of the game from a file: the page's control that opens one from disk
// or goes back to the built-in rules, and why a file was not read before the
// reader got to it.
inline constexpr Text kRulesOpenFile = "Правила игры…";
inline constexpr Text kRulesBuiltIn = "Встроенные правила";
inline constexpr Text kRulesTooLarge = "файл больше 1 МиБ";
// The page's control that moves the calculator into a small window of its
// own, which the browser keeps above every other window (the game's tab
// included), its screen reader's name, which begins with the caption that a
// voice command says, and what the page shows in its place meanwhile, with the
// way back.
inline constexpr Text kOnTop = "Поверх игры";
inline constexpr Text kOnTopName = "Поверх игры: калькулятор в отдельном окне поверх других окон";
inline constexpr Text kOnTopAway = "Калькулятор открыт в отдельном окне поверх игры.";
inline constexpr Text kOnTopBack = "Вернуть калькулятор сюда";

// The page's names for what a screen reader meets there and the window has no
// text for: the level selector's arrows, the keys of the level field (which
// takes no typing), the keys of the income (which asks on Enter, so its copy
// menu takes the menu keys alone), and the message box as an error or as
// information.
inline constexpr Text kLevelUpName = "Уровень кулона выше";
inline constexpr Text kLevelDownName = "Уровень кулона ниже";
inline constexpr Text kLevelKeys =
    "Стрелки вверх и вниз меняют уровень, PageUp и PageDown — на 10, Home ставит первый уровень, End — "
    "максимальный, Enter открывает ввод числа";
inline constexpr Text kIncomeKeys = "Enter спрашивает, сколько Вы хотите получить, Shift+F10 открывает меню";
inline constexpr Text kErrorName = "Ошибка";
inline constexpr Text kInformationName = "Информация";

}  // namespace display::texts
