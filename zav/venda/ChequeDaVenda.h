#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class ConsultaCheque;
class CupomFiscal;
class LeitorCmc7;

// The cheque on the sale screen's payment step: its CMC7 line read from a
// serial reader (open only while the CMC7 field has the focus), a keyboard
// reader or typed; the line split into bank, agency, number and account;
// and the consultation that must have released it before it is taken.
class ChequeDaVenda : public QObject {
public:
    // The program's one consultation screen and how it is shown beside the
    // sale screen; without it an unconsulted cheque only gets its message.
    struct TelaDeConsulta {
        std::function<ConsultaCheque&()> obter;
        std::function<void(ConsultaCheque&)> mostrar;
    };

    explicit ChequeDaVenda(CupomFiscal& tela);
    ~ChequeDaVenda() override;

    void setTelaDeConsulta(TelaDeConsulta consulta) { m_consulta = std::move(consulta); }
    // The serial reader, set up at loading when the settings ask for one.
    LeitorCmc7* Serial() const { return m_serial.get(); }

    void ConfigurarSerial();
    void fecharSerial();
    void Cd_Cmc7Rec_LostFocus();
    void ObtemDadosDoCmc7();
    bool VerificarSeChequeFoiConsultadoELiberado();
    void MostrarFrmConsultaCheque();

    // The field's value: the line's digits alone.
    QString valorCmc7() const;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void setTexto(const char* nome, const QString& valor);
    bool porSerial() const;
    void Cd_Cmc7Rec_GotFocus();
    void MSComm_OnComm(const QString& recebido);
    void registrar(const char* rotina, bool mostrar);
    void separarLinha(const QString& linha);
    bool julgarConsulta();

    CupomFiscal& m_tela;
    std::unique_ptr<LeitorCmc7> m_serial;
    TelaDeConsulta m_consulta;
};
