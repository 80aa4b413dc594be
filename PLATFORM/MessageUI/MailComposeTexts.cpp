#include "MessageUI/MailComposeTexts.h"

#include "Foundation/LanguageTable.h"

#include <array>

namespace ui {
namespace {

using Entry = foundation::LanguageRow<MailComposeTexts>;

const std::array<Entry, 13>& entries() {
  static const std::array<Entry, 13> table{{
      {"en", {"Cancel", "Send", "New Message", "To:", "Cc/Bcc:", "Subject:"}},
      {"zh-Hans", {"取消", "发送", "新邮件", "收件人：", "抄送/密送：", "主题："}},
      {"zh-Hant-TW", {"取消", "傳送", "新郵件", "收件者：", "副本/密件副本：", "主旨："}},
      {"ja", {"キャンセル", "送信", "新規メッセージ", "宛先:", "Cc/Bcc:", "件名:"}},
      {"ko", {"취소", "보내기", "새로운 메시지", "받는 사람:", "참조/숨은 참조:", "제목:"}},
      {"th", {"ยกเลิก", "ส่ง", "ข้อความใหม่", "ถึง:", "สำเนา/สำเนาลับ:", "เรื่อง:"}},
      {"vi", {"Hủy", "Gửi", "Thư mới", "Đến:", "Cc/Bcc:", "Chủ đề:"}},
      {"de", {"Abbrechen", "Senden", "Neue E-Mail", "An:", "Kopie/Blindkopie:", "Betreff:"}},
      {"es", {"Cancelar", "Enviar", "Mensaje nuevo", "Para:", "Cc/Cco:", "Asunto:"}},
      {"it", {"Annulla", "Invia", "Nuovo messaggio", "A:", "Cc/Ccn:", "Oggetto:"}},
      {"pt-PT", {"Cancelar", "Enviar", "Nova mensagem", "Para:", "Cc/Bcc:", "Assunto:"}},
      {"ms", {"Batal", "Hantar", "Mesej Baharu", "Kepada:", "Sk/Skt:", "Subjek:"}},
      {"hi", {"रद्द करें", "भेजें", "नया संदेश", "प्रति:", "सीसी/बीसीसी:", "विषय:"}},
  }};
  return table;
}

}  // namespace

const MailComposeTexts& MailComposeTexts::forLanguage(std::string_view language) {
  return foundation::rowForLanguage(entries(), language).texts;
}

}  // namespace ui
