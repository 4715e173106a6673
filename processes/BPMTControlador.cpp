/*
 * Routes a terminal's event by its action: inoperative and unknown actions get a notice, the main
 * action moves the terminal on to the release action, and that one runs the terminal's dialog.
 * Dialogs are created on demand, and their AtualizarCih is forwarded as this object's own, so the
 * host listens in one place. The system object has to be set before a terminal's first release
 * event, because the dialog takes it on creation.
 */
#include "BPMTControlador.h"

#include "BPMTLiberarBico.h"
#include "Erro.h"
#include "ErrosOlvesk.h"

namespace {

const char* const classe = "BPMTControlador";
constexpr int32_t semTerminal = ErroNumero::hr(0x80040201);

}  // namespace

BPMTControlador::BPMTControlador() = default;
BPMTControlador::~BPMTControlador() = default;

bool BPMTControlador::Execute(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento, QString& Tx_Buffer,
                              QString& Tx_Linha1, QString& Tx_Linha2)
{
    return protegerMembro(errosOlvesk(), classe, "Execute", [&] {
        switch (No_Action) {
        case Inoperante:
            return mnuInoperante(No_MT, No_Action, No_Andamento, Tx_Buffer);
        case ActionMain:
            return mnuMain(No_MT, No_Action);
        case ActionResponsabilidade: {
            BPMTLiberarBico* dialogo = FactoryBPMTLiberarBico(No_MT);
            // Terminal 0 or 11, for instance, gets null from the factory and ends as an error, not
            // as an answer of false.
            if (!dialogo)
                throw Erro(semTerminal, QStringLiteral("Micro-terminal %1 inexistente").arg(No_MT));
            return dialogo->Execute(No_MT, No_Action, No_Andamento, Tx_Buffer, Tx_Linha1, Tx_Linha2);
        }
        default:
            return naoConfigurada(No_MT, No_Action, No_Andamento, Tx_Buffer);
        }
    });
}

bool BPMTControlador::mnuInoperante(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento,
                                    QString& Tx_Buffer)
{
    return protegerMembro(errosOlvesk(), classe, "mnuInoperante", [&] {
        // The signal takes non-const references, so the texts need named variables.
        QString linha1 = QStringLiteral("Sistema inoperante"), linha2;
        emit AtualizarCih(No_MT, No_Action, No_Andamento, Tx_Buffer, linha1, linha2);
        return false;
    });
}

// Any call in the main action starts a new release, whatever it carried.
bool BPMTControlador::mnuMain(int16_t& No_MT, ActionGMT& No_Action)
{
    return protegerMembro(errosOlvesk(), classe, "mnuMain", [&] {
        // Set before the signal, so the event carries the new action too. The event's step is 1,
        // but the caller's own No_Andamento is not changed.
        No_Action = ActionResponsabilidade;
        int16_t passo = 1;
        QString buffer, linha1, linha2;
        emit AtualizarCih(No_MT, No_Action, passo, buffer, linha1, linha2);
        return true;
    });
}

bool BPMTControlador::naoConfigurada(int16_t& No_MT, ActionGMT& No_Action, int16_t& No_Andamento,
                                     QString& Tx_Buffer)
{
    QString linha1 = QStringLiteral("Opcao nao configurada"), linha2 = QStringLiteral("Solicite suporte tecnico");
    emit AtualizarCih(No_MT, No_Action, No_Andamento, Tx_Buffer, linha1, linha2);
    return false;
}

BPMTLiberarBico* BPMTControlador::FactoryBPMTLiberarBico(int16_t No_MT)
{
    return protegerMembro(errosOlvesk(), classe, "FactoryBPMTLiberarBico", [&]() -> BPMTLiberarBico* {
        if (No_MT < 1 || No_MT > terminais)
            return nullptr;
        // Terminals count from 1 and slots from 0: terminal 10 uses slot 9.
        std::unique_ptr<BPMTLiberarBico>& dialogo = m_dialogos[static_cast<size_t>(No_MT - 1)];
        if (!dialogo) {
            dialogo = std::make_unique<BPMTLiberarBico>();
            // Connected only on creation; connecting on every call would deliver each event
            // several times.
            connect(dialogo.get(), &BPMTLiberarBico::AtualizarCih, this, &BPMTControlador::AtualizarCih);
            dialogo->setObBOSistema(m_sistema);
        }
        return dialogo.get();
    });
}
