#pragma once

#include <QDateTime>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <span>

class BOSistema;
class QWidget;

// The main window's report commands, one way for every row of the report
// menu: the row's question, then a new report object handed the program's
// system object before its member is called with the answers; a failure
// goes to the error log under the row's handler, an unloaded window (364)
// dropped unless the row reports it. Dialogs and report objects live only
// for the command.
class ComandosDeRelatorio {
public:
    // What a row's questions answered; its member's arguments read them.
    struct Respostas {
        QDateTime Dt_Inicial;
        QDateTime Dt_Final;
        QDateTime Hr_Inicial;
        QDateTime Hr_Final;
        int32_t Cd_ContaAReceberInicial = 0;
        int32_t Cd_ContaAReceberFinal = 0;
        bool Ic_ImprimirNumeroPagina = false;
    };
    // A row's question: false ends the command, having said what it says.
    using Pergunta = bool (*)(ComandosDeRelatorio&, bool limitesDoDia, Respostas&);
    // The row's member called on a new report object of its class.
    using Chamada = void (*)(BOSistema&, const Respostas&);
    // One report row of the menu: its control (the handler is the control
    // and "_Click"), question, day bounds (the last day to 23:59:59) and call.
    struct Linha {
        const char* controle;
        Pergunta pergunta;
        bool limitesDoDia;
        Chamada chamada;
        bool relatarTelaDescarregada = false;
    };
    // Sees every member's arguments just before its call.
    using Observador = std::function<void(const QVariantList& argumentos)>;

    // janela owns the dialogs the commands show.
    explicit ComandosDeRelatorio(QWidget& janela);

    void executar(const Linha& linha);

    // The period dialog's days at 00:00 (the last at 23:59:59 with
    // limitesDoDia); false after its cancel, said when avisar. Its own
    // refusal of a reversed period is not read.
    bool pedirDias(bool avisar, bool limitesDoDia, Respostas& r);
    QWidget& janela() const { return m_janela; }

    // The common questions: the period, said when cancelled, and none.
    static bool periodo(ComandosDeRelatorio& comandos, bool limitesDoDia, Respostas& r);
    static bool nenhuma(ComandosDeRelatorio& comandos, bool limitesDoDia, Respostas& r);

    // The observer installed; the one it replaces returned.
    static Observador observar(Observador observador);
    static void entregar(const QVariantList& argumentos);

private:
    QWidget& m_janela;
};

// The report rows of the back office's main window, in menu order.
std::span<const ComandosDeRelatorio::Linha> relatoriosDaRetaguarda();

namespace relatorio_detalhe {
template <class> struct ClasseDe;
template <class C, class R, class... A> struct ClasseDe<R (C::*)(A...)> {
    using tipo = C;
};
}  // namespace relatorio_detalhe

// A row's call: membro on a new object of its class, the system object
// handed in first, with each argument read from the answers (a member of
// Respostas or a function of them), in order.
template <auto membro, auto... argumentos>
void relatorio(BOSistema& sistema, const ComandosDeRelatorio::Respostas& r)
{
    typename relatorio_detalhe::ClasseDe<decltype(membro)>::tipo objeto;
    objeto.setObBOSistema(sistema);
    ComandosDeRelatorio::entregar({QVariant::fromValue(std::invoke(argumentos, r))...});
    (objeto.*membro)(std::invoke(argumentos, r)...);
}
