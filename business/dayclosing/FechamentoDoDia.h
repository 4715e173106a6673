#pragma once

#include <QList>
#include <QString>
#include <functional>

class BOFecDiario;
class BOSistema;
class QDateTime;

struct PassoDoFechamento {
    int numero;
    QString texto;
    bool soCombustivel;
    bool soFechamento;
};

enum class DesfechoDoPasso { Passou, Falhou, NaoSeAplica };

struct RelatoDoPasso {
    int numero;
    QString texto;
    DesfechoDoPasso desfecho;
    QString Ds_Resultado;  // the record's text after the step
};

// One day of the user company run through the day's steps: the day closing,
// the day verification and the re-opening of a closed day. The screens only
// drive it and show its reports.
class FechamentoDoDia {
public:
    explicit FechamentoDoDia(BOSistema& sistema);

    // The sixteen steps of the day (number, the text the screens show, fuel only, closing only), in order.
    static const QList<PassoDoFechamento>& passos();
    // Whether the user company sells fuel (its economic activity's Ic_VendeCombustiveis).
    bool vendeCombustivel();

    std::function<void(int numero)> aoIniciarPasso;            // before each step that runs
    std::function<void(const RelatoDoPasso&)> aoTerminarPasso;  // after each step, also a step that does not apply
    std::function<bool()> deveParar;                           // asked between steps (and before step 1)

    // Steps 1-16 in one transaction on a connection of the day's own; false
    // when a step failed (the record saved, the last closed day kept) or the
    // run was stopped (rolled back, nothing of the day left). A day no longer
    // after Dt_UltimoFechamento, read locked, is refused with 0x80040660
    // before step 1. An error raised by a step rolls the day back.
    bool fecharDia(const QDateTime& dia, bool Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida,
                   QString& Ds_Resultado);
    // Steps 1-13 with the connection held for the whole run; true when all passed.
    bool verificarDia(const QDateTime& dia, QString& Ds_Resultado);
    // The day's record written again with "Realizado com sucesso!" and
    // Dt_UltimoFechamento set to the day before, one transaction.
    void reabrirDia(const QDateTime& dia);

private:
    struct Opcoes {
        bool fechando;
        bool ignorarEncerrantes;
    };
    // Runs the steps that `opcoes` selects on `fechamento`; whether every one that ran passed.
    // False also when the run was stopped (then `parado` is set).
    bool percorrer(BOFecDiario& fechamento, const Opcoes& opcoes, bool& parado);
    bool executar(int numero, BOFecDiario& fechamento, QString& texto);
    void relatar(const PassoDoFechamento& passo, DesfechoDoPasso desfecho, const BOFecDiario& fechamento) const;
    void prepararRegistro(BOFecDiario& fechamento, const QDateTime& dia) const;

    BOSistema& m_sistema;
};
