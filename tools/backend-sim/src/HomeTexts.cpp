#include "HomeTexts.h"

#include "ServerTexts.h"

#include <map>

namespace sim {

namespace {

// Columns: de, es, hi, it, ja, ko, ms, pt, th, vi, zh, zh-Hant-TW.
const std::map<std::string, TranslationRow>& rows() {
  static const std::map<std::string, TranslationRow> table = {
      // Notices
      {"Holiday trading hours: metals close early on Friday",
       {"Feiertagshandelszeiten: Metalle schließen am Freitag früher",
        "Horario de festivos: los metales cierran antes el viernes",
        "छुट्टियों का ट्रेडिंग समय: धातुएँ शुक्रवार को जल्दी बंद होंगी",
        "Orari festivi: i metalli chiudono prima venerdì", "祝日の取引時間：貴金属は金曜日に早く終了します",
        "휴일 거래 시간: 귀금속은 금요일에 조기 마감됩니다", "Waktu dagangan cuti: logam ditutup awal pada hari Jumaat",
        "Horário de feriado: os metais fecham mais cedo na sexta-feira",
        "เวลาซื้อขายช่วงวันหยุด: โลหะมีค่าปิดเร็วขึ้นในวันศุกร์", "Giờ giao dịch ngày lễ: kim loại đóng cửa sớm vào thứ Sáu",
        "假日交易时间：贵金属周五提前收市", "假日交易時間：貴金屬週五提前收市"}},
      {"Gold and silver close at 21:00 GMT on Friday.",
       {"Gold und Silber schließen am Freitag um 21:00 GMT.", "El oro y la plata cierran el viernes a las 21:00 GMT.",
        "सोना और चाँदी शुक्रवार को 21:00 GMT पर बंद होंगे।", "Oro e argento chiudono venerdì alle 21:00 GMT.",
        "金と銀は金曜日の21:00 GMTに取引を終了します。", "금과 은은 금요일 21:00 GMT에 마감됩니다.",
        "Emas dan perak ditutup pada 21:00 GMT hari Jumaat.", "O ouro e a prata fecham às 21:00 GMT de sexta-feira.",
        "ทองคำและเงินปิดเวลา 21:00 GMT ในวันศุกร์", "Vàng và bạc đóng cửa lúc 21:00 GMT vào thứ Sáu.",
        "黄金和白银周五于 GMT 21:00 收市。", "黃金和白銀週五於 GMT 21:00 收市。"}},
      {"New: copy the orders of this week's masters",
       {"Neu: Kopiere die Orders der Master dieser Woche", "Novedad: copia las órdenes de los másteres de esta semana",
        "नया: इस सप्ताह के मास्टरों के ऑर्डर कॉपी करें", "Novità: copia gli ordini dei master di questa settimana",
        "新機能：今週のマスターの注文をコピー", "신규: 이번 주 마스터의 주문을 복사하세요",
        "Baharu: salin pesanan pakar minggu ini", "Novidade: copie as ordens dos mestres desta semana",
        "ใหม่: คัดลอกคำสั่งของเซียนประจำสัปดาห์นี้", "Mới: sao chép lệnh của các cao thủ tuần này",
        "新功能：复制本周达人的订单", "新功能：複製本週達人的訂單"}},
      {"Browse the masters' published orders on the Home tab.",
       {"Sieh dir die veröffentlichten Orders der Master im Tab Start an.",
        "Consulta las órdenes publicadas de los másteres en la pestaña Inicio.",
        "होम टैब पर मास्टरों के प्रकाशित ऑर्डर देखें।", "Sfoglia gli ordini pubblicati dai master nella scheda Home.",
        "ホームタブでマスターが公開した注文をご覧ください。", "홈 탭에서 마스터가 공개한 주문을 살펴보세요.",
        "Lihat pesanan yang diterbitkan oleh pakar di tab Utama.",
        "Veja as ordens publicadas pelos mestres no separador Início.",
        "ดูคำสั่งที่เซียนเผยแพร่ได้ในแท็บหน้าแรก", "Xem các lệnh cao thủ đã công bố trong thẻ Trang chủ.",
        "在首页查看达人公开的订单。", "在首頁查看達人公開的訂單。"}},
      // Live rooms
      {"Live now: gold after the jobs report",
       {"Jetzt live: Gold nach dem Arbeitsmarktbericht", "En directo: el oro tras el informe de empleo",
        "अभी लाइव: रोज़गार रिपोर्ट के बाद सोना", "In diretta: l'oro dopo il rapporto sul lavoro",
        "ライブ配信中：雇用統計後の金", "지금 라이브: 고용 보고서 이후의 금",
        "Siaran langsung: emas selepas laporan pekerjaan", "Em direto: o ouro após o relatório de emprego",
        "ไลฟ์ตอนนี้: ทองคำหลังรายงานการจ้างงาน", "Đang phát trực tiếp: vàng sau báo cáo việc làm",
        "正在直播：非农数据公布后的黄金", "正在直播：非農數據公布後的黃金"}},
      {"Live now: oil before the inventories",
       {"Jetzt live: Öl vor den Lagerbeständen", "En directo: el petróleo antes de los inventarios",
        "अभी लाइव: भंडार आँकड़ों से पहले तेल", "In diretta: il petrolio prima delle scorte",
        "ライブ配信中：在庫統計前の原油", "지금 라이브: 재고 발표 전의 원유",
        "Siaran langsung: minyak sebelum data inventori", "Em direto: o petróleo antes dos inventários",
        "ไลฟ์ตอนนี้: น้ำมันก่อนรายงานสต็อก", "Đang phát trực tiếp: dầu trước báo cáo tồn kho",
        "正在直播：库存数据公布前的原油", "正在直播：庫存數據公布前的原油"}},
      {"Morning markets: the week ahead",
       {"Märkte am Morgen: die Woche im Ausblick", "Mercados de la mañana: la semana que viene",
        "सुबह के बाज़ार: आने वाला सप्ताह", "Mercati del mattino: la settimana che viene",
        "朝のマーケット：今週の展望", "아침 시장: 이번 주 전망", "Pasaran pagi: minggu akan datang",
        "Mercados da manhã: a semana que vem", "ตลาดยามเช้า: สัปดาห์ข้างหน้า", "Thị trường buổi sáng: tuần tới",
        "早盘市场：本周展望", "早盤市場：本週展望"}},
      {"Gold outlook: the Fed week",
       {"Gold im Ausblick: die Fed-Woche", "Perspectivas del oro: la semana de la Fed",
        "सोने का परिदृश्य: फ़ेड का सप्ताह", "Prospettive sull'oro: la settimana della Fed",
        "金の見通し：FOMCの週", "금 전망: 연준 회의 주간", "Tinjauan emas: minggu Fed",
        "Perspetivas do ouro: a semana da Fed", "แนวโน้มทองคำ: สัปดาห์ประชุมเฟด", "Triển vọng vàng: tuần họp Fed",
        "黄金展望：美联储议息周", "黃金展望：聯準會議息週"}},
      {"Markets live with the desk",
       {"Märkte live mit dem Handelsteam", "Mercados en directo con la mesa", "डेस्क के साथ लाइव बाज़ार",
        "Mercati in diretta con la sala operativa", "トレーディングデスクとライブで見るマーケット",
        "트레이딩 데스크와 함께하는 라이브 시장", "Pasaran secara langsung bersama meja dagangan",
        "Mercados em direto com a mesa de operações", "ตลาดสดกับทีมเทรดเดอร์", "Thị trường trực tiếp cùng bàn giao dịch",
        "交易台带你看盘", "交易台帶你看盤"}},
      // Banner pictures
      {"Copy the masters",
       {"Master kopieren", "Copia a los másteres", "मास्टरों को कॉपी करें", "Copia i master", "マスターをコピー",
        "마스터 따라하기", "Salin pakar", "Copie os mestres", "คัดลอกเซียน", "Sao chép cao thủ", "复制达人", "複製達人"}},
      {"Follow top traders in one tap",
       {"Top-Tradern mit einem Tipp folgen", "Sigue a los mejores traders con un toque",
        "एक टैप में शीर्ष ट्रेडरों को फ़ॉलो करें", "Segui i migliori trader con un tocco",
        "ワンタップでトップトレーダーをフォロー", "한 번의 탭으로 톱 트레이더 팔로우",
        "Ikuti pedagang terbaik dengan satu ketikan", "Siga os melhores traders com um toque",
        "ติดตามเทรดเดอร์ชั้นนำในแตะเดียว", "Theo dõi nhà giao dịch hàng đầu chỉ với một chạm", "一键跟随顶尖交易员",
        "一鍵跟隨頂尖交易員"}},
      {"Start copying",
       {"Jetzt kopieren", "Empezar a copiar", "कॉपी करना शुरू करें", "Inizia a copiare", "コピーを始める", "복사 시작",
        "Mula menyalin", "Começar a copiar", "เริ่มคัดลอก", "Bắt đầu sao chép", "开始跟单", "開始跟單"}},
      {"Trade gold with tight spreads",
       {"Gold mit engen Spreads handeln", "Opera oro con spreads ajustados", "कम स्प्रेड पर सोने का ट्रेड करें",
        "Fai trading sull'oro con spread ridotti", "狭いスプレッドで金を取引", "좁은 스프레드로 금 거래",
        "Dagangkan emas dengan spread rendah", "Negoceie ouro com spreads reduzidos", "เทรดทองคำด้วยสเปรดแคบ",
        "Giao dịch vàng với chênh lệch thấp", "低点差交易黄金", "低點差交易黃金"}},
      {"XAUUSD from 0.2 pips, 24 hours a day",
       {"XAUUSD ab 0,2 Pips, rund um die Uhr", "XAUUSD desde 0,2 pips, las 24 horas", "XAUUSD 0.2 पिप्स से, दिन के 24 घंटे",
        "XAUUSD da 0,2 pip, 24 ore su 24", "XAUUSDは0.2 pipsから、24時間取引", "XAUUSD 0.2핍부터, 24시간 거래",
        "XAUUSD dari 0.2 pip, 24 jam sehari", "XAUUSD desde 0,2 pips, 24 horas por dia",
        "XAUUSD เริ่มต้น 0.2 pips ตลอด 24 ชั่วโมง", "XAUUSD từ 0,2 pip, 24 giờ mỗi ngày",
        "XAUUSD 点差低至 0.2 点，全天 24 小时", "XAUUSD 點差低至 0.2 點，全天 24 小時"}},
      {"Trade now",
       {"Jetzt handeln", "Operar ahora", "अभी ट्रेड करें", "Fai trading ora", "今すぐ取引", "지금 거래", "Berdagang sekarang",
        "Negociar agora", "เทรดเลย", "Giao dịch ngay", "立即交易", "立即交易"}},
      {"First deposit bonus",
       {"Bonus auf die erste Einzahlung", "Bono de primer depósito", "पहली जमा पर बोनस", "Bonus sul primo deposito",
        "初回入金ボーナス", "첫 입금 보너스", "Bonus deposit pertama", "Bónus do primeiro depósito",
        "โบนัสฝากเงินครั้งแรก", "Thưởng nạp tiền lần đầu", "首存奖励", "首存獎勵"}},
      {"Up to $150 cash bonus on your first deposit",
       {"Bis zu 150 $ Bonus auf deine erste Einzahlung", "Hasta 150 $ de bono en efectivo en tu primer depósito",
        "पहली जमा पर $150 तक का कैश बोनस", "Fino a 150 $ di bonus in contanti sul primo deposito",
        "初回入金で最大$150のキャッシュボーナス", "첫 입금 시 최대 $150 현금 보너스",
        "Bonus tunai sehingga $150 untuk deposit pertama anda", "Até 150 $ de bónus em dinheiro no primeiro depósito",
        "รับโบนัสเงินสดสูงสุด $150 เมื่อฝากเงินครั้งแรก", "Thưởng tiền mặt tới $150 cho lần nạp đầu",
        "首次入金最高可获 $150 现金奖励", "首次入金最高可獲 $150 現金獎勵"}},
      {"Claim now",
       {"Jetzt sichern", "Solicitar ahora", "अभी पाएँ", "Richiedi ora", "今すぐ受け取る", "지금 받기", "Tuntut sekarang",
        "Obter agora", "รับเลย", "Nhận ngay", "立即领取", "立即領取"}},
  };
  return table;
}

}  // namespace

std::string homeText(const HttpIn& in, const std::string& english) { return translatedText(in, english, rows()); }

std::string homeText(const std::string& language, const std::string& english) {
  return translatedText(language, english, rows());
}

}  // namespace sim
