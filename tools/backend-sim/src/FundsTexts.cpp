#include "FundsTexts.h"

#include "ServerTexts.h"

#include <map>

namespace sim {

namespace {

// Columns: de, es, hi, it, ja, ko, ms, pt, th, vi, zh, zh-Hant-TW.
const std::map<std::string, TranslationRow>& table() {
  static const std::map<std::string, TranslationRow> rows = {
      // Order status names
      {"Awaiting payment", {"Zahlung ausstehend", "Pendiente de pago", "भुगतान की प्रतीक्षा", "In attesa di pagamento",
                            "支払い待ち", "결제 대기", "Menunggu bayaran", "A aguardar pagamento", "รอชำระเงิน",
                            "Chờ thanh toán", "待支付", "待付款"}},
      {"Under review", {"In Prüfung", "En revisión", "समीक्षा में", "In verifica", "審査中", "검토 중", "Sedang disemak",
                        "Em análise", "อยู่ระหว่างตรวจสอบ", "Đang duyệt", "审核中", "審核中"}},
      {"Approved", {"Genehmigt", "Aprobado", "स्वीकृत", "Approvato", "承認済み", "승인됨", "Diluluskan", "Aprovado",
                    "อนุมัติแล้ว", "Đã duyệt", "已通过", "已通過"}},
      {"Successful", {"Erfolgreich", "Realizado", "सफल", "Riuscito", "完了", "성공", "Berjaya", "Concluído", "สำเร็จ",
                      "Thành công", "成功", "成功"}},
      {"Timed out", {"Zeit abgelaufen", "Caducado", "समय समाप्त", "Scaduto", "期限切れ", "시간 초과", "Tamat masa",
                     "Expirado", "หมดเวลา", "Hết thời gian", "已超时", "已超時"}},
      {"Failed", {"Fehlgeschlagen", "Fallido", "विफल", "Non riuscito", "失敗", "실패", "Gagal", "Falhado", "ไม่สำเร็จ",
                  "Thất bại", "失败", "失敗"}},
      {"Cancelled", {"Storniert", "Cancelado", "रद्द", "Annullato", "キャンセル済み", "취소됨", "Dibatalkan", "Cancelado",
                     "ยกเลิกแล้ว", "Đã hủy", "已取消", "已取消"}},
      {"Refunded", {"Erstattet", "Reembolsado", "रिफ़ंड हुआ", "Rimborsato", "返金済み", "환불됨", "Dipulangkan",
                    "Reembolsado", "คืนเงินแล้ว", "Đã hoàn tiền", "已退款", "已退款"}},
      {"Processing", {"In Bearbeitung", "En proceso", "प्रोसेस हो रहा है", "In elaborazione", "処理中", "처리 중",
                      "Sedang diproses", "Em processamento", "กำลังดำเนินการ", "Đang xử lý", "处理中", "處理中"}},
      {"Submitted", {"Eingereicht", "Enviado", "सबमिट किया गया", "Inviato", "申請済み", "제출됨", "Dihantar", "Enviado",
                     "ส่งแล้ว", "Đã gửi", "已提交", "已提交"}},
      {"Paying", {"Wird ausgezahlt", "En pago", "भुगतान हो रहा है", "In pagamento", "送金中", "지급 중", "Sedang dibayar",
                  "Em pagamento", "กำลังจ่ายเงิน", "Đang chi trả", "付款中", "付款中"}},
      {"Unpaid", {"Nicht bezahlt", "Sin pagar", "भुगतान नहीं हुआ", "Non pagato", "未払い", "미결제", "Belum dibayar",
                  "Por pagar", "ยังไม่ชำระ", "Chưa thanh toán", "未支付", "未付款"}},
      {"Credited", {"Gutgeschrieben", "Abonado", "जमा हो गया", "Accreditato", "入金済み", "입금 완료", "Dikreditkan",
                    "Creditado", "เข้าบัญชีแล้ว", "Đã ghi có", "已到账", "已入帳"}},
      {"Waiting for check", {"Wird geprüft", "Pendiente de comprobación", "जाँच की प्रतीक्षा", "In attesa di controllo",
                             "確認待ち", "확인 대기", "Menunggu semakan", "A aguardar verificação", "รอตรวจสอบ",
                             "Chờ kiểm tra", "待核对", "待核對"}},
      // Channel remarks and opening hours
      {"Instant, 24/7", {"Sofort, rund um die Uhr", "Al instante, 24/7", "तुरंत, 24/7", "Immediato, 24/7", "即時・24時間365日",
                         "즉시, 연중무휴", "Serta-merta, 24/7", "Imediato, 24/7", "ทันที ตลอด 24 ชม.", "Tức thì, 24/7",
                         "即时到账，全天候", "即時到帳，全天候"}},
      {"Arrives in 1-3 working days",
       {"Gutschrift in 1-3 Werktagen", "Llega en 1-3 días hábiles", "1-3 कार्यदिवसों में पहुँचता है",
        "Arriva in 1-3 giorni lavorativi", "1〜3営業日で着金", "영업일 기준 1~3일 내 입금", "Tiba dalam 1-3 hari bekerja",
        "Chega em 1-3 dias úteis", "เข้าบัญชีภายใน 1-3 วันทำการ", "Đến trong 1-3 ngày làm việc", "1-3个工作日到账",
        "1-3個工作天到帳"}},
      {"Mon-Fri 09:00-18:00", {"Mo-Fr 09:00-18:00", "Lun-Vie 09:00-18:00", "सोम-शुक्र 09:00-18:00", "Lun-Ven 09:00-18:00",
                               "月〜金 09:00-18:00", "월-금 09:00-18:00", "Isn-Jum 09:00-18:00", "Seg-Sex 09:00-18:00",
                               "จ.-ศ. 09:00-18:00", "T2-T6 09:00-18:00", "周一至周五 09:00-18:00",
                               "週一至週五 09:00-18:00"}},
      {"Paid to your e-wallet within a day",
       {"Auszahlung auf dein E-Wallet innerhalb eines Tages", "Se paga a tu monedero electrónico en un día",
        "एक दिन के भीतर आपके ई-वॉलेट में भुगतान", "Accreditato sul tuo portafoglio elettronico entro un giorno",
        "1日以内に電子ウォレットへ送金", "하루 이내 전자지갑으로 지급", "Dibayar ke e-dompet anda dalam sehari",
        "Pago na sua carteira eletrónica no prazo de um dia", "จ่ายเข้าอีวอลเล็ตของคุณภายใน 1 วัน",
        "Chi trả vào ví điện tử của bạn trong một ngày", "一天内付至您的电子钱包", "一天內付至您的電子錢包"}},
      {"Paid to your bank account in 1-3 working days",
       {"Auszahlung auf dein Bankkonto in 1-3 Werktagen", "Se paga a tu cuenta bancaria en 1-3 días hábiles",
        "1-3 कार्यदिवसों में आपके बैंक खाते में भुगतान", "Accreditato sul tuo conto bancario in 1-3 giorni lavorativi",
        "1〜3営業日で銀行口座へ送金", "영업일 기준 1~3일 내 은행 계좌로 지급",
        "Dibayar ke akaun bank anda dalam 1-3 hari bekerja", "Pago na sua conta bancária em 1-3 dias úteis",
        "จ่ายเข้าบัญชีธนาคารของคุณภายใน 1-3 วันทำการ", "Chi trả vào tài khoản ngân hàng của bạn trong 1-3 ngày làm việc",
        "1-3个工作日付至您的银行账户", "1-3個工作天付至您的銀行帳戶"}},
      // The receiving account of a bank transfer
      {"Account name", {"Kontoinhaber", "Titular de la cuenta", "खाता नाम", "Intestatario del conto", "口座名義", "예금주",
                        "Nama akaun", "Titular da conta", "ชื่อบัญชี", "Tên tài khoản", "户名", "戶名"}},
      {"Bank", {"Bank", "Banco", "बैंक", "Banca", "銀行", "은행", "Bank", "Banco", "ธนาคาร", "Ngân hàng", "银行", "銀行"}},
      {"Account number", {"Kontonummer", "Número de cuenta", "खाता संख्या", "Numero di conto", "口座番号", "계좌번호",
                          "Nombor akaun", "Número de conta", "เลขที่บัญชี", "Số tài khoản", "账号", "帳號"}},
      {"Alternative account number",
       {"Alternative Kontonummer", "Número de cuenta alternativo", "वैकल्पिक खाता संख्या", "Numero di conto alternativo",
        "予備の口座番号", "보조 계좌번호", "Nombor akaun alternatif", "Número de conta alternativo", "เลขที่บัญชีสำรอง",
        "Số tài khoản dự phòng", "备用账号", "備用帳號"}},
      // Why an order failed
      {"The card issuer declined the payment",
       {"Der Kartenherausgeber hat die Zahlung abgelehnt", "El emisor de la tarjeta rechazó el pago",
        "कार्ड जारीकर्ता ने भुगतान अस्वीकार कर दिया", "L'emittente della carta ha rifiutato il pagamento",
        "カード発行会社が支払いを拒否しました", "카드 발급사가 결제를 거절했습니다", "Pengeluar kad menolak bayaran",
        "O emissor do cartão recusou o pagamento", "ผู้ออกบัตรปฏิเสธการชำระเงิน", "Đơn vị phát hành thẻ đã từ chối thanh toán",
        "发卡机构拒绝了这笔付款", "發卡機構拒絕了這筆付款"}},
      {"The receiving bank returned the payment",
       {"Die Empfängerbank hat die Zahlung zurückgeschickt", "El banco receptor devolvió el pago",
        "प्राप्तकर्ता बैंक ने भुगतान लौटा दिया", "La banca ricevente ha restituito il pagamento",
        "受取銀行が送金を返却しました", "수취 은행이 지급액을 반환했습니다", "Bank penerima memulangkan bayaran",
        "O banco recetor devolveu o pagamento", "ธนาคารผู้รับคืนเงินที่โอน", "Ngân hàng nhận đã trả lại khoản thanh toán",
        "收款银行退回了这笔付款", "收款銀行退回了這筆付款"}},
      {"The account holder's name does not match",
       {"Der Name des Kontoinhabers stimmt nicht überein", "El nombre del titular de la cuenta no coincide",
        "खाताधारक का नाम मेल नहीं खाता", "Il nome dell'intestatario del conto non corrisponde",
        "口座名義人の名前が一致しません", "예금주 이름이 일치하지 않습니다", "Nama pemegang akaun tidak sepadan",
        "O nome do titular da conta não corresponde", "ชื่อเจ้าของบัญชีไม่ตรงกัน", "Tên chủ tài khoản không khớp",
        "账户持有人姓名不符", "帳戶持有人姓名不符"}},
  };
  return rows;
}

}  // namespace

std::string fundsText(const HttpIn& in, const std::string& english) { return translatedText(in, english, table()); }

}  // namespace sim
