#pragma once

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

struct EstadoECF;
struct ReducaoZECF;

// What the software printer writes for the fiscal files and answers of its
// memories: the last reduction Z as comma-separated fields, the serial
// reading of the fiscal memory, the memory downloads, their text form and the
// CAT52 file of a day. Download files are text too: a first line naming the
// kind and the range, then one line per reduction Z ("Z;crz;dd/MM/yyyy;...").
namespace ArquivosFiscaisECF {

// The 37 fields of the last reduction Z (movement date "000000" before the
// first one).
QByteArray dadosUltimaReducao(const EstadoECF& e);
// The serial reading of the reductions the range keeps, with the user's
// order after "Usuário:".
QStringList leituraSerial(const EstadoECF& e, const std::function<bool(const ReducaoZECF&)>& faixa);

// The fiscal memory whole.
QStringList downloadMF(const EstadoECF& e);
// The detail memory of a range: tipo "1" dates ("ddmmyyyy"), "2" COO
// numbers; nothing when the range does not read.
std::optional<QStringList> downloadMFD(const EstadoECF& e, const QByteArray& tipo, const QByteArray& inicial,
                                       const QByteArray& final_, const QByteArray& usuario);
// A download in readable text; nothing when the lines are not a download.
std::optional<QStringList> formatar(const QStringList& download);
// The CAT52 file of one day of a detail-memory download; nothing when the
// lines are not a detail-memory download.
std::optional<QStringList> cat52(const QStringList& download, const QDate& dia);

}  // namespace ArquivosFiscaisECF
