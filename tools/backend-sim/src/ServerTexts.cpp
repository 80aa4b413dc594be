#include "ServerTexts.h"

#include "RestApi.h"

#include <boost/json.hpp>

#include <array>
#include <map>

namespace sim {

namespace {

// The languages after English, in the order of the table's columns.
constexpr std::array<const char*, 12> kLanguages = {"de", "es", "hi", "it", "ja", "ko",
                                                    "ms", "pt", "th", "vi", "zh", "zh-Hant-TW"};

using Row = TranslationRow;

const std::map<std::string, Row>& table() {
  static const std::map<std::string, Row> rows = {
      // Market categories
      {"Forex", {"Devisen", "Divisas", "विदेशी मुद्रा", "Valute", "為替", "외환", "Pertukaran asing", "Câmbio", "ฟอเร็กซ์",
                 "Ngoại hối", "外汇", "外匯"}},
      {"Metals", {"Metalle", "Metales", "धातुएँ", "Metalli", "貴金属", "귀금속", "Logam", "Metais", "โลหะมีค่า", "Kim loại",
                  "贵金属", "貴金屬"}},
      {"Indices", {"Indizes", "Índices", "सूचकांक", "Indici", "株価指数", "지수", "Indeks", "Índices", "ดัชนี", "Chỉ số",
                   "指数", "指數"}},
      {"Shares", {"Aktien", "Acciones", "शेयर", "Azioni", "株式", "주식", "Saham", "Ações", "หุ้น", "Cổ phiếu", "股票",
                  "股票"}},
      {"Crypto", {"Krypto", "Cripto", "क्रिप्टो", "Cripto", "暗号資産", "암호화폐", "Kripto", "Cripto", "คริปโต",
                  "Tiền mã hóa", "加密货币", "加密貨幣"}},
      {"Markets", {"Märkte", "Mercados", "बाज़ार", "Mercati", "マーケット", "마켓", "Pasaran", "Mercados", "ตลาด",
                   "Thị trường", "市场", "市場"}},
      // Menus
      {"Deposit", {"Einzahlen", "Depositar", "जमा करें", "Deposita", "入金", "입금", "Deposit", "Depositar", "ฝากเงิน",
                   "Nạp tiền", "入金", "入金"}},
      {"Open a live account", {"Live-Konto eröffnen", "Abre una cuenta real", "लाइव खाता खोलें", "Apri un conto reale",
                               "リアル口座を開設", "실거래 계좌 개설", "Buka akaun sebenar", "Abra uma conta real",
                               "เปิดบัญชีจริง", "Mở tài khoản thật", "开设真实账户", "開設真實帳戶"}},
      {"Trade one lot", {"Ein Lot handeln", "Opera un lote", "एक लॉट ट्रेड करें", "Fai trading di un lotto", "1ロット取引",
                         "1랏 거래", "Dagangkan satu lot", "Negocie um lote", "เทรดหนึ่งล็อต", "Giao dịch một lot",
                         "交易一手", "交易一手"}},
      {"Invite a friend", {"Einen Freund einladen", "Invita a un amigo", "एक दोस्त को आमंत्रित करें", "Invita un amico",
                           "友達を招待", "친구 초대", "Jemput seorang rakan", "Convide um amigo", "ชวนเพื่อน",
                           "Mời một người bạn", "邀请一位好友", "邀請一位好友"}},
      {"First deposit", {"Ersteinzahlung", "Primer depósito", "पहली जमा", "Primo deposito", "初回入金", "첫 입금",
                         "Deposit pertama", "Primeiro depósito", "ฝากครั้งแรก", "Nạp lần đầu", "首次入金", "首次入金"}},
      {"Coupons", {"Gutscheine", "Cupones", "कूपन", "Buoni sconto", "クーポン", "쿠폰", "Kupon", "Cupões", "คูปอง",
                   "Phiếu giảm giá", "优惠券", "優惠券"}},
      {"Community", {"Community", "Comunidad", "समुदाय", "Community", "コミュニティ", "커뮤니티", "Komuniti", "Comunidade",
                     "ชุมชน", "Cộng đồng", "社区", "社群"}},
      {"Invite friends", {"Freunde einladen", "Invitar amigos", "दोस्तों को आमंत्रित करें", "Invita amici", "友達を招待",
                          "친구 초대", "Jemput rakan", "Convidar amigos", "เชิญเพื่อน", "Mời bạn bè", "邀请好友",
                          "邀請好友"}},
      {"Help centre", {"Hilfe-Center", "Centro de ayuda", "सहायता केंद्र", "Centro assistenza", "ヘルプセンター",
                       "고객센터", "Pusat bantuan", "Centro de ajuda", "ศูนย์ช่วยเหลือ", "Trung tâm trợ giúp", "帮助中心",
                       "幫助中心"}},
      {"Quiz", {"Quiz", "Cuestionario", "प्रश्नोत्तरी", "Quiz", "クイズ", "퀴즈", "Kuiz", "Questionário", "แบบทดสอบ",
                "Câu đố", "答题", "答題"}},
      {"Settings", {"Einstellungen", "Ajustes", "सेटिंग्स", "Impostazioni", "設定", "설정", "Tetapan", "Definições",
                    "การตั้งค่า", "Cài đặt", "设置", "設定"}},
      {"Feedback", {"Feedback", "Comentarios", "प्रतिक्रिया", "Feedback", "フィードバック", "피드백", "Maklum balas",
                    "Feedback", "ข้อเสนอแนะ", "Góp ý", "意见反馈", "意見回饋"}},
      {"Funds records", {"Umsätze", "Movimientos", "फ़ंड रिकॉर्ड", "Movimenti", "資金履歴", "자금 내역",
                         "Rekod dana", "Movimentos", "ประวัติการเงิน", "Lịch sử tiền", "资金记录", "資金記錄"}},
      // Message types
      {"System messages", {"Systemnachrichten", "Mensajes del sistema", "सिस्टम संदेश", "Messaggi di sistema",
                           "システムメッセージ", "시스템 메시지", "Mesej sistem", "Mensagens do sistema", "ข้อความระบบ",
                           "Tin nhắn hệ thống", "系统消息", "系統訊息"}},
      {"Price alerts", {"Preisalarme", "Alertas de precio", "मूल्य अलर्ट", "Avvisi di prezzo", "価格アラート", "가격 알림",
                        "Amaran harga", "Alertas de preço", "การแจ้งเตือนราคา", "Cảnh báo giá", "价格提醒", "價格提醒"}},
      {"Bonus messages", {"Bonusnachrichten", "Mensajes de bonos", "बोनस संदेश", "Messaggi sui bonus",
                          "ボーナスのお知らせ", "보너스 메시지", "Mesej bonus", "Mensagens de bónus", "ข้อความโบนัส",
                          "Tin nhắn thưởng", "奖励消息", "獎勵訊息"}},
      {"Announcements", {"Ankündigungen", "Anuncios", "घोषणाएँ", "Annunci", "お知らせ", "공지사항", "Pengumuman",
                         "Anúncios", "ประกาศ", "Thông báo chung", "公告", "公告"}},
      // Payment channels
      {"Bank transfer", {"Banküberweisung", "Transferencia bancaria", "बैंक ट्रांसफ़र", "Bonifico bancario", "銀行振込",
                         "은행 송금", "Pindahan bank", "Transferência bancária", "โอนผ่านธนาคาร",
                         "Chuyển khoản ngân hàng", "银行转账", "銀行轉帳"}},
      {"E-wallet", {"E-Wallet", "Monedero electrónico", "ई-वॉलेट", "Portafoglio elettronico", "電子ウォレット", "전자지갑",
                    "E-dompet", "Carteira eletrónica", "อีวอลเล็ต", "Ví điện tử", "电子钱包", "電子錢包"}},
      {"Online banking (IDR)", {"Online-Banking (IDR)", "Banca en línea (IDR)", "ऑनलाइन बैंकिंग (IDR)",
                                "Home banking (IDR)", "オンラインバンキング (IDR)", "온라인 뱅킹 (IDR)",
                                "Perbankan dalam talian (IDR)", "Banca online (IDR)", "ธนาคารออนไลน์ (IDR)",
                                "Ngân hàng trực tuyến (IDR)", "网上银行 (IDR)", "網路銀行 (IDR)"}},
      {"E-wallet payout", {"Auszahlung auf E-Wallet", "Retiro a monedero electrónico", "ई-वॉलेट में निकासी",
                           "Prelievo su portafoglio elettronico", "電子ウォレットへの出金", "전자지갑 출금",
                           "Pengeluaran ke e-dompet", "Levantamento para carteira eletrónica", "ถอนเข้าอีวอลเล็ต",
                           "Rút về ví điện tử", "电子钱包出金", "電子錢包出金"}},
      {"Bank card", {"Bankkarte", "Tarjeta bancaria", "बैंक कार्ड", "Carta bancaria", "銀行カード", "은행 카드",
                     "Kad bank", "Cartão bancário", "บัตรธนาคาร", "Thẻ ngân hàng", "银行卡", "銀行卡"}},
      // Answers shown to the user as they are
      {"You are now watching this master.",
       {"Du beobachtest diesen Master jetzt.", "Ahora sigues a este máster.", "अब आप इस मास्टर को फ़ॉलो कर रहे हैं।",
        "Ora segui questo master.", "このマスターをフォローしました。", "이 마스터를 관심 목록에 추가했습니다.",
        "Anda kini mengikuti pakar ini.", "Está agora a seguir este mestre.", "คุณติดตามเซียนคนนี้แล้ว",
        "Bạn đang theo dõi cao thủ này.", "已关注这位达人。", "已關注這位達人。"}},
      {"You no longer watch this master.",
       {"Du beobachtest diesen Master nicht mehr.", "Ya no sigues a este máster.", "अब आप इस मास्टर को फ़ॉलो नहीं कर रहे हैं।",
        "Non segui più questo master.", "このマスターのフォローを解除しました。", "이 마스터를 관심 목록에서 삭제했습니다.",
        "Anda tidak lagi mengikuti pakar ini.", "Deixou de seguir este mestre.", "คุณเลิกติดตามเซียนคนนี้แล้ว",
        "Bạn đã bỏ theo dõi cao thủ này.", "已取消关注这位达人。", "已取消關注這位達人。"}},
      {"The password is wrong. Please try again.",
       {"Das Passwort ist falsch. Bitte versuche es erneut.", "La contraseña no es correcta. Inténtalo de nuevo.",
        "पासवर्ड गलत है। कृपया फिर से कोशिश करें।", "La password non è corretta. Riprova.",
        "パスワードが正しくありません。もう一度お試しください。", "비밀번호가 올바르지 않습니다. 다시 시도해 주세요.",
        "Kata laluan salah. Sila cuba lagi.", "A palavra-passe está incorreta. Tente novamente.",
        "รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง", "Mật khẩu không đúng. Vui lòng thử lại.", "密码错误，请重试。",
        "密碼錯誤，請再試一次。"}},
      {"No account uses this phone number.",
       {"Mit dieser Telefonnummer gibt es kein Konto.", "No hay ninguna cuenta con este número de teléfono.",
        "इस फ़ोन नंबर से कोई खाता नहीं है।", "Nessun account usa questo numero di telefono.",
        "この電話番号のアカウントはありません。", "이 전화번호로 등록된 계정이 없습니다.",
        "Tiada akaun yang menggunakan nombor telefon ini.", "Nenhuma conta usa este número de telefone.",
        "ไม่มีบัญชีที่ใช้หมายเลขโทรศัพท์นี้", "Không có tài khoản nào dùng số điện thoại này.", "该手机号码尚未注册账户。",
        "此手機號碼尚未註冊帳戶。"}},
      // Bonus records: their types and an exchange's status
      {"Trading bonus", {"Handelsbonus", "Bono de trading", "ट्रेडिंग बोनस", "Bonus di trading", "取引ボーナス", "거래 보너스",
                         "Bonus dagangan", "Bônus de negociação", "โบนัสการเทรด", "Thưởng giao dịch", "交易赠金", "交易贈金"}},
      {"Friends' help", {"Hilfe von Freunden", "Ayuda de amigos", "दोस्तों की मदद", "Aiuto degli amici", "友達の応援",
                         "친구의 도움", "Bantuan rakan", "Ajuda de amigos", "ความช่วยเหลือจากเพื่อน", "Bạn bè hỗ trợ", "好友助力",
                         "好友助力"}},
      {"Welcome bonus", {"Willkommensbonus", "Bono de bienvenida", "स्वागत बोनस", "Bonus di benvenuto", "ウェルカムボーナス",
                         "웰컴 보너스", "Bonus alu-aluan", "Bônus de boas-vindas", "โบนัสต้อนรับ", "Thưởng chào mừng", "欢迎赠金",
                         "歡迎贈金"}},
      {"Exchanged into cash", {"In Bargeld umgetauscht", "Canjeado por efectivo", "नकद में बदला गया", "Convertito in contanti",
                               "現金に交換", "현금으로 교환", "Ditukar kepada tunai", "Trocado por dinheiro", "แลกเป็นเงินสด",
                               "Đã đổi thành tiền mặt", "已兑换为现金", "已兌換為現金"}},
      {"Completed", {"Abgeschlossen", "Completado", "पूर्ण", "Completato", "完了", "완료", "Selesai", "Concluído", "สำเร็จ",
                     "Hoàn tất", "已完成", "已完成"}},
  };
  return rows;
}

// The column of a language code, also in the client's longer forms ("pt-PT", "zh-Hans"); -1 for English.
int columnOf(const std::string& language) {
  std::string code = language;
  if (code == "pt-PT") code = "pt";
  if (code == "zh-Hans" || code == "zh-CN") code = "zh";
  if (code == "zh-TW" || code == "zh-Hant") code = "zh-Hant-TW";
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (code == kLanguages[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string requestLanguage(const HttpIn& in) {
  if (!in.generalParam) return "en";
  boost::system::error_code ec;
  const boost::json::value header = boost::json::parse(*in.generalParam, ec);
  if (ec || !header.is_object()) return "en";
  const auto* locale = header.as_object().if_contains("locale");
  if (!locale || !locale->is_string()) return "en";
  const int column = columnOf(std::string(locale->as_string()));
  return column < 0 ? "en" : kLanguages[std::size_t(column)];
}

std::string serverText(const HttpIn& in, const std::string& english) { return translatedText(in, english, table()); }

std::string translatedText(const HttpIn& in, const std::string& english,
                           const std::map<std::string, TranslationRow>& rows) {
  return translatedText(requestLanguage(in), english, rows);
}

std::string translatedText(const std::string& language, const std::string& english,
                           const std::map<std::string, TranslationRow>& rows) {
  const int column = columnOf(language);
  if (column < 0) return english;
  const auto it = rows.find(english);
  return it == rows.end() ? english : it->second[std::size_t(column)];
}

}  // namespace sim
