#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace teste {

// The CBC04 box simulator as a process, behind its pseudo-terminal, driven
// through its control commands.
class CaixaCBC04EmProcesso {
public:
    explicit CaixaCBC04EmProcesso(const QString& executavel);
    ~CaixaCBC04EmProcesso();
    CaixaCBC04EmProcesso(const CaixaCBC04EmProcesso&) = delete;
    CaixaCBC04EmProcesso& operator=(const CaixaCBC04EmProcesso&) = delete;

    // The device a COM port is pointed at; empty when the box did not start.
    QString dispositivo() const { return m_dispositivo; }

    // A dispensing of the nozzle ending now, on the box's clock; the record's number, -1 on no answer.
    int abastecer(const QString& endereco, int centilitros);
    // The box's clock that many seconds ahead of the machine's, as a program's advanced clock.
    void adiantar(qint64 segundos) { m_adiantamento = segundos; }
    // The record the box's pointer is on, -1 on no answer.
    int ponteiro();
    // The price the box holds for the nozzle, in thousandths; -1 on no answer.
    int preco(const QString& endereco);

private:
    // The command's answer: its line beginning with `inicio`.
    QString comando(const QString& linha, const QString& inicio);

    QProcess m_processo;
    QString m_dispositivo;
    qint64 m_adiantamento = 0;
};

}  // namespace teste
