#include "CalendarIndicators.h"

#include "ServerTexts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace sim {

namespace {

constexpr int at(int h, int m) { return h * 60 + m; }
enum Day { Mon, Tue, Wed, Thu, Fri, Sat, Sun };

// The first eight keep their places (their economic ids 101…108 are known to links already).
// Weekends hold only what Asia publishes then: China's weekend figures, and Monday morning in
// Wellington and Tokyo, which is Sunday evening in UTC.
const Indicator kIndicators[] = {
    {"Nonfarm Payrolls", "The monthly change in the number of people employed, excluding the farming industry.", "US",
     "United States", "USD", "K", 180, 12, 0, 3, 0, Fri, at(13, 30), 4, 0},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "CN", "China", "CNY", "%", 0.6,
     0.1, 1, 2, 0, Sat, at(1, 30), 4, 1},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "JP", "Japan", "JPY", "%",
     2.5, 0.1, 1, 1, 0, Thu, at(23, 30), 4, 3},
    {"Interest Rate Decision", "The rate the central bank lends to commercial banks at.", "EU", "Euro area", "EUR", "%",
     2.25, 0.25, 2, 3, 0, Thu, at(13, 15), 4, 2},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "GB", "United Kingdom", "GBP", "%", 0.2,
     0.3, 1, 2, 1, Fri, at(7, 0), 4, 2},
    {"ZEW Economic Sentiment", "", "DE", "Germany", "EUR", "", 12, 4, 1, 1, 1, Tue, at(10, 0), 4, 2},
    {"Trade Balance Preliminary", "The difference between exports and imports of goods, before revisions.", "AU",
     "Australia", "AUD", "B", 8, 0.6, 2, 0, 2, Thu, at(0, 30), 4, 1},
    {"GDP MoM", "The monthly change in the inflation-adjusted value of all goods and services produced.", "CA", "Canada",
     "CAD", "%", 0.1, 0.1, 1, 2, 0, Fri, at(13, 30), 4, 3},
    // Weekly
    {"Initial Jobless Claims", "The number of people who filed for unemployment benefits for the first time last week.",
     "US", "United States", "USD", "K", 225, 4, 0, 2, 0, Thu, at(13, 30), 1, 0},
    {"EIA Crude Oil Inventories", "The weekly change in the barrels of crude oil held by commercial firms.", "US",
     "United States", "USD", "M", -1.2, 0.9, 3, 2, 0, Wed, at(15, 30), 1, 0},
    {"API Crude Oil Stock Change", "An industry estimate of the weekly change in crude oil stocks.", "US",
     "United States", "USD", "M", -0.8, 1.1, 3, 1, 1, Tue, at(21, 30), 1, 0},
    {"3-Month Bill Auction", "The average yield on the government's three-month bills sold this week.", "US",
     "United States", "USD", "%", 4.2, 0.02, 3, 0, 0, Mon, at(16, 30), 1, 0},
    {"Baker Hughes Oil Rig Count", "The number of oil rigs at work in the country this week.", "US", "United States",
     "USD", "", 480, 3, 0, 0, 0, Fri, at(18, 0), 1, 0},
    // One week in four
    {"Interest Rate Decision", "The target range of the central bank's overnight rate.", "US", "United States", "USD",
     "%", 4.0, 0.25, 2, 3, 0, Wed, at(19, 0), 4, 2},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "US", "United States", "USD",
     "%", 2.8, 0.1, 1, 3, 0, Wed, at(13, 30), 4, 1},
    {"ISM Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "US", "United States",
     "USD", "", 49, 0.4, 1, 2, 0, Mon, at(15, 0), 4, 0},
    {"CB Consumer Confidence", "How households judge the economy now and in six months.", "US", "United States", "USD",
     "", 98, 1.5, 1, 1, 0, Tue, at(15, 0), 4, 3},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "US", "United States", "USD", "%", 0.3,
     0.2, 1, 3, 0, Tue, at(13, 30), 4, 1},
    {"PPI MoM", "The monthly change in the prices producers get for their goods.", "US", "United States", "USD", "%",
     0.2, 0.1, 1, 2, 0, Thu, at(13, 30), 4, 1},
    {"Existing Home Sales", "Homes sold last month, as a yearly rate.", "US", "United States", "USD", "M", 4.1, 0.08, 2, 1,
     0, Thu, at(15, 0), 4, 3},
    {"Michigan Consumer Sentiment", "A survey of how consumers see their finances and the economy.", "US",
     "United States", "USD", "", 71, 1.5, 1, 2, 0, Fri, at(15, 0), 4, 2},
    {"Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "CN", "China", "CNY", "", 49.6,
     0.3, 1, 3, 0, Sun, at(1, 30), 4, 3},
    {"Trade Balance", "The difference between exports and imports of goods.", "CN", "China", "CNY", "B", 95, 6, 1, 2, 0,
     Sun, at(3, 0), 4, 2},
    {"Services PMI", "A survey of purchasing managers in services; above 50 the sector grows.", "CN", "China", "CNY", "",
     52, 0.4, 1, 1, 0, Wed, at(1, 45), 4, 0},
    {"GDP QoQ", "The quarterly change in the inflation-adjusted value of all goods and services produced.", "JP", "Japan",
     "JPY", "%", 0.3, 0.2, 1, 2, 0, Sun, at(23, 50), 4, 0},
    {"Interest Rate Decision", "The central bank's short-term policy rate.", "JP", "Japan", "JPY", "%", 0.5, 0.05, 2, 3,
     0, Tue, at(3, 0), 4, 2},
    {"Tokyo CPI YoY", "The change in the capital's consumer prices, a month before the nation's.", "JP", "Japan", "JPY",
     "%", 2.3, 0.1, 1, 1, 0, Thu, at(23, 30), 4, 0},
    {"Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "EU", "Euro area", "EUR", "",
     46, 0.5, 1, 1, 0, Mon, at(9, 0), 4, 0},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier, first estimate.", "EU", "Euro area",
     "EUR", "%", 2.2, 0.1, 1, 3, 0, Wed, at(10, 0), 4, 0},
    {"Ifo Business Climate", "How firms judge their business now and in six months.", "DE", "Germany", "EUR", "", 87,
     0.6, 1, 2, 0, Mon, at(9, 0), 4, 3},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "GB", "United Kingdom",
     "GBP", "%", 4.5, 0.1, 1, 2, 0, Tue, at(7, 0), 4, 0},
    {"Interest Rate Decision", "The rate the central bank pays on reserves.", "GB", "United Kingdom", "GBP", "%", 4.0,
     0.25, 2, 3, 0, Thu, at(12, 0), 4, 1},
    {"Employment Change", "The monthly change in the number of people employed.", "AU", "Australia", "AUD", "K", 25, 8,
     1, 3, 0, Thu, at(0, 30), 4, 3},
    {"Interest Rate Decision", "The central bank's cash rate target.", "AU", "Australia", "AUD", "%", 3.85, 0.25, 2, 3, 0,
     Tue, at(3, 30), 4, 1},
    {"Employment Change", "The monthly change in the number of people employed.", "CA", "Canada", "CAD", "K", 20, 9, 1,
     2, 0, Fri, at(13, 30), 4, 0},
    {"CPI MoM", "The monthly change in consumer prices.", "CH", "Switzerland", "CHF", "%", 0.1, 0.1, 1, 1, 0, Mon,
     at(7, 30), 4, 1},
    {"Interest Rate Decision", "The central bank's policy rate.", "CH", "Switzerland", "CHF", "%", 0.25, 0.25, 2, 3, 0,
     Thu, at(8, 30), 4, 3},
    {"GDP QoQ", "The quarterly change in the inflation-adjusted value of all goods and services produced.", "NZ",
     "New Zealand", "NZD", "%", 0.4, 0.3, 1, 2, 0, Sun, at(21, 45), 4, 1},
    // More of the same kinds, country by country
    {"Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "DE", "Germany", "EUR", "",
     45, 0.5, 1, 1, 0, Mon, at(8, 55), 4, 0},
    {"Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "GB", "United Kingdom", "GBP",
     "", 47, 0.5, 1, 1, 0, Mon, at(9, 30), 4, 0},
    {"Manufacturing PMI", "A survey of purchasing managers; above 50 the industry grows.", "JP", "Japan", "JPY", "", 49,
     0.4, 1, 0, 0, Mon, at(0, 30), 4, 0},
    {"Services PMI", "A survey of purchasing managers in services; above 50 the sector grows.", "US", "United States",
     "USD", "", 54, 0.5, 1, 3, 0, Wed, at(14, 45), 4, 0},
    {"Services PMI", "A survey of purchasing managers in services; above 50 the sector grows.", "EU", "Euro area", "EUR",
     "", 51, 0.4, 1, 1, 0, Wed, at(9, 0), 4, 0},
    {"Services PMI", "A survey of purchasing managers in services; above 50 the sector grows.", "GB", "United Kingdom",
     "GBP", "", 52, 0.5, 1, 1, 0, Wed, at(9, 30), 4, 0},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "EU", "Euro area", "EUR",
     "%", 6.3, 0.1, 1, 1, 0, Tue, at(10, 0), 4, 1},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "CA", "Canada", "CAD", "%",
     6.8, 0.1, 1, 2, 0, Fri, at(13, 30), 4, 0},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "AU", "Australia", "AUD",
     "%", 4.2, 0.1, 1, 2, 0, Thu, at(0, 30), 4, 3},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "DE", "Germany", "EUR", "%",
     6.3, 0.1, 1, 1, 0, Tue, at(8, 55), 4, 3},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "GB", "United Kingdom", "GBP",
     "%", 3.4, 0.1, 1, 3, 0, Wed, at(7, 0), 4, 2},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "JP", "Japan", "JPY", "%", 2.9,
     0.1, 1, 2, 0, Thu, at(23, 30), 4, 2},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier.", "CA", "Canada", "CAD", "%", 2.2,
     0.1, 1, 2, 0, Tue, at(13, 30), 4, 2},
    {"CPI YoY", "The change in consumer prices against the same month a year earlier, first estimate.", "DE", "Germany",
     "EUR", "%", 2.3, 0.1, 1, 2, 0, Mon, at(13, 0), 4, 3},
    {"CPI YoY", "The change in consumer prices against the same quarter a year earlier.", "AU", "Australia", "AUD", "%",
     3.0, 0.2, 1, 2, 0, Wed, at(0, 30), 4, 3},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "AU", "Australia", "AUD", "%", 0.3, 0.3, 1, 1,
     0, Tue, at(0, 30), 4, 0},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "EU", "Euro area", "EUR", "%", 0.1, 0.3, 1, 1,
     0, Thu, at(10, 0), 4, 0},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "CA", "Canada", "CAD", "%", 0.2, 0.4, 1, 1,
     0, Fri, at(13, 30), 4, 2},
    {"GDP QoQ", "The quarterly change in the inflation-adjusted value of all goods and services produced.", "GB",
     "United Kingdom", "GBP", "%", 0.2, 0.2, 1, 2, 0, Thu, at(7, 0), 4, 1},
    {"GDP QoQ", "The quarterly change in the inflation-adjusted value of all goods and services produced.", "EU",
     "Euro area", "EUR", "%", 0.2, 0.1, 1, 2, 0, Tue, at(10, 0), 4, 1},
    {"GDP QoQ", "The quarterly change in the inflation-adjusted value of all goods and services produced, as a yearly "
     "rate.", "US", "United States", "USD", "%", 2.4, 0.4, 1, 3, 0, Thu, at(13, 30), 4, 3},
    {"Trade Balance", "The difference between exports and imports of goods and services.", "US", "United States", "USD",
     "B", -68, 3, 1, 1, 0, Tue, at(13, 30), 4, 0},
    {"Trade Balance", "The difference between exports and imports of goods.", "JP", "Japan", "JPY", "B", -460, 60, 0, 1,
     0, Wed, at(23, 50), 4, 2},
    {"Trade Balance", "The difference between exports and imports of goods.", "DE", "Germany", "EUR", "B", 17, 1.5, 1, 1,
     0, Thu, at(7, 0), 4, 1},
    {"Interest Rate Decision", "The central bank's overnight rate target.", "CA", "Canada", "CAD", "%", 2.5, 0.25, 2, 3,
     0, Wed, at(14, 45), 4, 3},
    {"Interest Rate Decision", "The central bank's official cash rate.", "NZ", "New Zealand", "NZD", "%", 2.75, 0.25, 2,
     3, 0, Tue, at(1, 0), 4, 3},
    {"PPI MoM", "The monthly change in the prices producers get for their goods.", "DE", "Germany", "EUR", "%", -0.1,
     0.2, 1, 0, 0, Fri, at(7, 0), 4, 1},
    {"CPI MoM", "The monthly change in consumer prices.", "US", "United States", "USD", "%", 0.3, 0.1, 1, 2, 0, Wed,
     at(13, 30), 4, 1},
    {"Industrial Production MoM", "The monthly change in the output of factories, mines and utilities.", "DE", "Germany",
     "EUR", "%", 0.1, 0.6, 1, 1, 0, Mon, at(7, 0), 4, 1},
    {"Industrial Production YoY", "The change in industrial output against the same month a year earlier.", "CN",
     "China", "CNY", "%", 5.6, 0.3, 1, 2, 0, Mon, at(2, 0), 4, 2},
    {"Trade Balance", "The difference between exports and imports of goods.", "EU", "Euro area", "EUR", "B", 12, 2, 1, 0,
     0, Mon, at(10, 0), 4, 2},
    {"Retail Sales MoM", "The monthly change in the value of retail sales.", "DE", "Germany", "EUR", "%", 0.2, 0.6, 1, 1,
     0, Fri, at(7, 0), 4, 0},
    {"Industrial Production MoM", "The monthly change in the output of factories, mines and utilities.", "EU",
     "Euro area", "EUR", "%", 0.2, 0.5, 1, 1, 0, Fri, at(10, 0), 4, 1},
    {"Industrial Production MoM", "The monthly change in the output of factories, mines and utilities.", "GB",
     "United Kingdom", "GBP", "%", 0.1, 0.4, 1, 1, 0, Fri, at(7, 0), 4, 3},
    {"Unemployment Rate", "The share of the labour force without a job and looking for one.", "CH", "Switzerland", "CHF",
     "%", 2.8, 0.1, 1, 0, 0, Wed, at(6, 45), 4, 1},
    {"Trade Balance", "The difference between exports and imports of goods.", "CH", "Switzerland", "CHF", "B", 4.5, 0.5,
     2, 0, 0, Thu, at(7, 0), 4, 2},
    {"Industrial Production MoM", "The monthly change in the output of factories, mines and utilities.", "US",
     "United States", "USD", "%", 0.1, 0.2, 1, 1, 0, Wed, at(14, 15), 4, 2},
};

const std::map<std::string, TranslationRow>& names() {
  static const std::map<std::string, TranslationRow> rows = {
      {"Nonfarm Payrolls", {"Beschäftigung außerhalb der Landwirtschaft", "Nóminas no agrícolas", "गैर-कृषि पेरोल",
                            "Buste paga del settore non agricolo", "非農業部門雇用者数", "비농업 고용지수", "Gaji Bukan Ladang",
                            "Folha de pagamento não agrícola", "การจ้างงานนอกภาคเกษตร", "Bảng lương phi nông nghiệp",
                            "非农就业人数", "非農就業人數"}},
      {"CPI YoY", {"Verbraucherpreise (Jahr)", "IPC interanual", "सीपीआई (वार्षिक)", "IPC annuale", "消費者物価指数（前年比）",
                   "소비자물가지수(전년 대비)", "IHP tahunan", "IPC anual", "ดัชนีราคาผู้บริโภค (ต่อปี)",
                   "CPI so với cùng kỳ", "CPI年率", "CPI年率"}},
      {"CPI MoM", {"Verbraucherpreise (Monat)", "IPC mensual", "सीपीआई (मासिक)", "IPC mensile", "消費者物価指数（前月比）",
                   "소비자물가지수(전월 대비)", "IHP bulanan", "IPC mensal", "ดัชนีราคาผู้บริโภค (ต่อเดือน)",
                   "CPI so với tháng trước", "CPI月率", "CPI月率"}},
      {"Tokyo CPI YoY", {"Verbraucherpreise Tokio (Jahr)", "IPC de Tokio interanual", "टोक्यो सीपीआई (वार्षिक)",
                         "IPC di Tokyo annuale", "東京都区部消費者物価指数（前年比）", "도쿄 소비자물가지수(전년 대비)",
                         "IHP Tokyo tahunan", "IPC de Tóquio anual", "ดัชนีราคาผู้บริโภคโตเกียว (ต่อปี)",
                         "CPI Tokyo so với cùng kỳ", "东京CPI年率", "東京CPI年率"}},
      {"Unemployment Rate", {"Arbeitslosenquote", "Tasa de desempleo", "बेरोज़गारी दर", "Tasso di disoccupazione",
                             "失業率", "실업률", "Kadar pengangguran", "Taxa de desemprego", "อัตราการว่างงาน",
                             "Tỷ lệ thất nghiệp", "失业率", "失業率"}},
      {"Interest Rate Decision", {"Zinsentscheid", "Decisión de tipos de interés", "ब्याज दर निर्णय",
                                  "Decisione sui tassi d'interesse", "政策金利発表", "기준금리 결정", "Keputusan kadar faedah",
                                  "Decisão de taxa de juro", "การตัดสินอัตราดอกเบี้ย", "Quyết định lãi suất",
                                  "利率决议", "利率決議"}},
      {"Retail Sales MoM", {"Einzelhandelsumsatz (Monat)", "Ventas minoristas mensuales", "खुदरा बिक्री (मासिक)",
                            "Vendite al dettaglio mensili", "小売売上高（前月比）", "소매판매(전월 대비)",
                            "Jualan runcit bulanan", "Vendas a retalho mensais", "ยอดค้าปลีก (ต่อเดือน)",
                            "Doanh số bán lẻ so với tháng trước", "零售销售月率", "零售銷售月率"}},
      {"ZEW Economic Sentiment", {"ZEW-Konjunkturerwartungen", "Sentimiento económico ZEW", "ZEW आर्थिक धारणा",
                                  "Fiducia economica ZEW", "ZEW景況感指数", "ZEW 경기기대지수", "Sentimen ekonomi ZEW",
                                  "Sentimento económico ZEW", "ดัชนีความเชื่อมั่นทางเศรษฐกิจ ZEW",
                                  "Chỉ số tâm lý kinh tế ZEW", "ZEW经济景气指数", "ZEW經濟景氣指數"}},
      {"Trade Balance Preliminary", {"Handelsbilanz (vorläufig)", "Balanza comercial preliminar", "व्यापार संतुलन (प्रारंभिक)",
                                     "Bilancia commerciale preliminare", "貿易収支（速報値）", "무역수지(예비치)",
                                     "Imbangan dagangan awal", "Balança comercial preliminar", "ดุลการค้า (เบื้องต้น)",
                                     "Cán cân thương mại sơ bộ", "贸易帐初值", "貿易帳初值"}},
      {"Trade Balance", {"Handelsbilanz", "Balanza comercial", "व्यापार संतुलन", "Bilancia commerciale", "貿易収支",
                         "무역수지", "Imbangan dagangan", "Balança comercial", "ดุลการค้า", "Cán cân thương mại", "贸易帐",
                         "貿易帳"}},
      {"GDP MoM", {"BIP (Monat)", "PIB mensual", "जीडीपी (मासिक)", "PIL mensile", "GDP（前月比）", "GDP(전월 대비)",
                   "KDNK bulanan", "PIB mensal", "จีดีพี (ต่อเดือน)", "GDP so với tháng trước", "GDP月率", "GDP月率"}},
      {"GDP QoQ", {"BIP (Quartal)", "PIB trimestral", "जीडीपी (तिमाही)", "PIL trimestrale", "GDP（前期比）",
                   "GDP(전분기 대비)", "KDNK suku tahunan", "PIB trimestral", "จีดีพี (ต่อไตรมาส)", "GDP so với quý trước",
                   "GDP季率", "GDP季率"}},
      {"Initial Jobless Claims", {"Erstanträge auf Arbeitslosenhilfe", "Solicitudes iniciales de subsidio por desempleo",
                                  "प्रारंभिक बेरोज़गारी दावे", "Richieste iniziali di sussidio di disoccupazione",
                                  "新規失業保険申請件数", "신규 실업수당 청구건수", "Tuntutan awal pengangguran",
                                  "Pedidos iniciais de subsídio de desemprego", "ผู้ขอรับสวัสดิการว่างงานครั้งแรก",
                                  "Đơn xin trợ cấp thất nghiệp lần đầu", "初请失业金人数", "初請失業金人數"}},
      {"EIA Crude Oil Inventories", {"EIA-Rohöllagerbestände", "Inventarios de crudo EIA", "EIA कच्चे तेल का भंडार",
                                     "Scorte di greggio EIA", "EIA原油在庫", "EIA 원유 재고", "Inventori minyak mentah EIA",
                                     "Stocks de petróleo bruto EIA", "สต็อกน้ำมันดิบ EIA", "Tồn kho dầu thô EIA",
                                     "EIA原油库存", "EIA原油庫存"}},
      {"API Crude Oil Stock Change", {"API-Rohölbestände (Veränderung)", "Variación de existencias de crudo API",
                                      "API कच्चे तेल के भंडार में बदलाव", "Variazione delle scorte di greggio API",
                                      "API原油在庫変化", "API 원유 재고 변화", "Perubahan stok minyak mentah API",
                                      "Variação dos stocks de petróleo bruto API", "การเปลี่ยนแปลงสต็อกน้ำมันดิบ API",
                                      "Thay đổi tồn kho dầu thô API", "API原油库存变化", "API原油庫存變化"}},
      {"3-Month Bill Auction", {"Auktion 3-monatiger Schatzwechsel", "Subasta de letras a 3 meses",
                                "3-महीने के बिल की नीलामी", "Asta di titoli a 3 mesi", "3カ月物短期証券入札",
                                "3개월물 국채 입찰", "Lelongan bil 3 bulan", "Leilão de bilhetes a 3 meses",
                                "การประมูลตั๋วเงินคลัง 3 เดือน", "Đấu giá tín phiếu 3 tháng", "3个月期国库券拍卖",
                                "3個月期國庫券拍賣"}},
      {"Baker Hughes Oil Rig Count", {"Baker-Hughes-Ölbohranlagen", "Plataformas petrolíferas Baker Hughes",
                                      "बेकर ह्यूज़ तेल रिग संख्या", "Piattaforme petrolifere Baker Hughes",
                                      "ベーカー・ヒューズ石油掘削リグ稼働数", "베이커휴즈 원유 시추공 수",
                                      "Bilangan pelantar minyak Baker Hughes", "Sondas de petróleo Baker Hughes",
                                      "จำนวนแท่นขุดเจาะน้ำมัน Baker Hughes", "Số giàn khoan dầu Baker Hughes",
                                      "贝克休斯石油钻井数", "貝克休斯石油鑽井數"}},
      {"ISM Manufacturing PMI", {"ISM-Einkaufsmanagerindex Industrie", "PMI manufacturero ISM", "ISM विनिर्माण पीएमआई",
                                 "PMI manifatturiero ISM", "ISM製造業景況指数", "ISM 제조업 구매관리자지수",
                                 "PMI pembuatan ISM", "PMI industrial ISM", "ดัชนี PMI ภาคการผลิต ISM",
                                 "PMI sản xuất ISM", "ISM制造业PMI", "ISM製造業PMI"}},
      {"Manufacturing PMI", {"Einkaufsmanagerindex Industrie", "PMI manufacturero", "विनिर्माण पीएमआई",
                             "PMI manifatturiero", "製造業PMI", "제조업 구매관리자지수", "PMI pembuatan", "PMI industrial",
                             "ดัชนี PMI ภาคการผลิต", "PMI sản xuất", "制造业PMI", "製造業PMI"}},
      {"Services PMI", {"Einkaufsmanagerindex Dienstleistungen", "PMI de servicios", "सेवा पीएमआई", "PMI dei servizi",
                        "サービス業PMI", "서비스업 구매관리자지수", "PMI perkhidmatan", "PMI de serviços",
                        "ดัชนี PMI ภาคบริการ", "PMI dịch vụ", "服务业PMI", "服務業PMI"}},
      {"CB Consumer Confidence", {"CB-Verbrauchervertrauen", "Confianza del consumidor CB", "सीबी उपभोक्ता विश्वास",
                                  "Fiducia dei consumatori CB", "CB消費者信頼感指数", "CB 소비자신뢰지수",
                                  "Keyakinan pengguna CB", "Confiança do consumidor CB", "ความเชื่อมั่นผู้บริโภค CB",
                                  "Niềm tin người tiêu dùng CB", "谘商会消费者信心指数", "諮商會消費者信心指數"}},
      {"PPI MoM", {"Erzeugerpreise (Monat)", "IPP mensual", "पीपीआई (मासिक)", "PPI mensile", "生産者物価指数（前月比）",
                   "생산자물가지수(전월 대비)", "IHP pengeluar bulanan", "IPP mensal", "ดัชนีราคาผู้ผลิต (ต่อเดือน)",
                   "PPI so với tháng trước", "PPI月率", "PPI月率"}},
      {"Existing Home Sales", {"Verkäufe bestehender Häuser", "Ventas de viviendas usadas", "मौजूदा घरों की बिक्री",
                               "Vendite di case esistenti", "中古住宅販売件数", "기존주택 판매", "Jualan rumah sedia ada",
                               "Vendas de casas usadas", "ยอดขายบ้านมือสอง", "Doanh số nhà hiện có", "成屋销售",
                               "成屋銷售"}},
      {"Michigan Consumer Sentiment", {"Verbraucherstimmung Michigan", "Sentimiento del consumidor de Michigan",
                                       "मिशिगन उपभोक्ता धारणा", "Fiducia dei consumatori del Michigan",
                                       "ミシガン大学消費者信頼感指数", "미시간대 소비자심리지수", "Sentimen pengguna Michigan",
                                       "Sentimento do consumidor de Michigan", "ความเชื่อมั่นผู้บริโภคมิชิแกน",
                                       "Tâm lý người tiêu dùng Michigan", "密歇根大学消费者信心指数",
                                       "密西根大學消費者信心指數"}},
      {"Ifo Business Climate", {"Ifo-Geschäftsklima", "Clima empresarial Ifo", "आईफो व्यापार माहौल",
                                "Clima aziendale Ifo", "Ifo景況感指数", "Ifo 기업환경지수", "Iklim perniagaan Ifo",
                                "Clima empresarial Ifo", "ดัชนีบรรยากาศทางธุรกิจ Ifo", "Chỉ số môi trường kinh doanh Ifo",
                                "Ifo商业景气指数", "Ifo商業景氣指數"}},
      {"Industrial Production MoM", {"Industrieproduktion (Monat)", "Producción industrial mensual",
                                     "औद्योगिक उत्पादन (मासिक)", "Produzione industriale mensile", "鉱工業生産（前月比）",
                                     "산업생산(전월 대비)", "Pengeluaran perindustrian bulanan", "Produção industrial mensal",
                                     "ผลผลิตภาคอุตสาหกรรม (ต่อเดือน)", "Sản xuất công nghiệp so với tháng trước",
                                     "工业产出月率", "工業產出月率"}},
      {"Industrial Production YoY", {"Industrieproduktion (Jahr)", "Producción industrial interanual",
                                     "औद्योगिक उत्पादन (वार्षिक)", "Produzione industriale annuale", "鉱工業生産（前年比）",
                                     "산업생산(전년 대비)", "Pengeluaran perindustrian tahunan", "Produção industrial anual",
                                     "ผลผลิตภาคอุตสาหกรรม (ต่อปี)", "Sản xuất công nghiệp so với cùng kỳ",
                                     "规模以上工业增加值年率", "規模以上工業增加值年率"}},
      {"Employment Change", {"Beschäftigungsänderung", "Cambio del empleo", "रोज़गार में बदलाव",
                             "Variazione dell'occupazione", "雇用者数変化", "고용 변화", "Perubahan pekerjaan",
                             "Variação do emprego", "การเปลี่ยนแปลงการจ้างงาน", "Thay đổi việc làm", "就业人数变化",
                             "就業人數變化"}},
  };
  return rows;
}

const std::map<std::string, TranslationRow>& countries() {
  static const std::map<std::string, TranslationRow> rows = {
      {"United States", {"Vereinigte Staaten", "Estados Unidos", "संयुक्त राज्य अमेरिका", "Stati Uniti", "米国", "미국",
                         "Amerika Syarikat", "Estados Unidos", "สหรัฐอเมริกา", "Hoa Kỳ", "美国", "美國"}},
      {"China", {"China", "China", "चीन", "Cina", "中国", "중국", "China", "China", "จีน", "Trung Quốc", "中国", "中國"}},
      {"Japan", {"Japan", "Japón", "जापान", "Giappone", "日本", "일본", "Jepun", "Japão", "ญี่ปุ่น", "Nhật Bản", "日本",
                 "日本"}},
      {"Euro area", {"Euroraum", "Zona del euro", "यूरो क्षेत्र", "Area dell'euro", "ユーロ圏", "유로존", "Kawasan euro",
                     "Área do euro", "ยูโรโซน", "Khu vực đồng euro", "欧元区", "歐元區"}},
      {"United Kingdom", {"Vereinigtes Königreich", "Reino Unido", "यूनाइटेड किंगडम", "Regno Unito", "英国", "영국",
                          "United Kingdom", "Reino Unido", "สหราชอาณาจักร", "Vương quốc Anh", "英国", "英國"}},
      {"Germany", {"Deutschland", "Alemania", "जर्मनी", "Germania", "ドイツ", "독일", "Jerman", "Alemanha", "เยอรมนี",
                   "Đức", "德国", "德國"}},
      {"Australia", {"Australien", "Australia", "ऑस्ट्रेलिया", "Australia", "オーストラリア", "호주", "Australia",
                     "Austrália", "ออสเตรเลีย", "Úc", "澳大利亚", "澳洲"}},
      {"Canada", {"Kanada", "Canadá", "कनाडा", "Canada", "カナダ", "캐나다", "Kanada", "Canadá", "แคนาดา", "Canada",
                  "加拿大", "加拿大"}},
      {"Switzerland", {"Schweiz", "Suiza", "स्विट्ज़रलैंड", "Svizzera", "スイス", "스위스", "Switzerland", "Suíça",
                       "สวิตเซอร์แลนด์", "Thụy Sĩ", "瑞士", "瑞士"}},
      {"New Zealand", {"Neuseeland", "Nueva Zelanda", "न्यूज़ीलैंड", "Nuova Zelanda", "ニュージーランド", "뉴질랜드",
                       "New Zealand", "Nova Zelândia", "นิวซีแลนด์", "New Zealand", "新西兰", "紐西蘭"}},
  };
  return rows;
}

const std::map<std::string, TranslationRow>& importances() {
  static const std::map<std::string, TranslationRow> rows = {
      {"Minor", {"Gering", "Menor", "मामूली", "Minore", "軽微", "미미", "Kecil", "Menor", "เล็กน้อย", "Không đáng kể",
                 "轻微", "輕微"}},
      {"Low", {"Niedrig", "Baja", "कम", "Bassa", "低", "낮음", "Rendah", "Baixa", "ต่ำ", "Thấp", "低", "低"}},
      {"Medium", {"Mittel", "Media", "मध्यम", "Media", "中", "보통", "Sederhana", "Média", "ปานกลาง", "Trung bình", "中",
                  "中"}},
      {"High", {"Hoch", "Alta", "उच्च", "Alta", "高", "높음", "Tinggi", "Alta", "สูง", "Cao", "高", "高"}},
  };
  return rows;
}

}  // namespace

std::span<const Indicator> calendarIndicators() { return kIndicators; }

std::span<const Indicator* const> calendarCountries() {
  static const std::vector<const Indicator*> firsts = [] {
    std::vector<const Indicator*> out;
    for (const auto& ind : kIndicators) {
      bool seen = false;
      for (const auto* f : out) seen |= std::strcmp(f->country, ind.country) == 0;
      if (!seen) out.push_back(&ind);
    }
    return out;
  }();
  return firsts;
}

std::string indicatorTitle(const HttpIn& in, const Indicator& ind) { return translatedText(in, ind.title, names()); }
std::string countryName(const HttpIn& in, const Indicator& ind) {
  return translatedText(in, ind.countryName, countries());
}
std::string importanceName(const HttpIn& in, std::int64_t level) {
  static const char* const kNames[] = {"Minor", "Low", "Medium", "High"};
  return translatedText(in, kNames[std::clamp<std::int64_t>(level, 0, 3)], importances());
}

}  // namespace sim
