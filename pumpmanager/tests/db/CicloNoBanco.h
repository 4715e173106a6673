#pragma once

#include "../../../business/tests/db/BancoDoNegocio.h"
#include "../../../business/tests/db/BicosCBC04DeTeste.h"
#include "../PainelGravado.h"

#include "BOEmpresaUsuaria.h"
#include "CaixaMensagemRoteirizada.h"
#include "CicloAutomacao.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "Erro.h"
#include "LinhaRoteirizada.h"
#include "RegistroAplicacao.h"
#include "RelogioFalso.h"
#include "SimuladorCBC04.h"
#include "VOSistema.h"

#include <functional>
#include <memory>

// The manager's cycle on a new database with company 1's nozzles "04",
// "05", "45", "85" and "C5" (codes 1 to 5, released per dispensing, shift 7), each
// with a dispensing that left its totaliser where the simulated box's
// starts, so a dispensing at the box leaves no gap; a CBC04 box in memory
// between them. The fixture's own connection is closed once the rows are in:
// the cycle opens and closes it as in the program, and the test reads through
// another station.
class CicloNoBanco : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // As the start-up hands the user company over.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        const patio::Executar executarAqui = [this](const QString& sql) { executar(sql); };
        teste::bicosCBC04(executarAqui);
        patio::funcionario(executarAqui, 50, "FRENTISTA");
        patio::caixa(executarAqui, 7, 50);
        executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7"));
        int32_t codigo = 0;
        for (const char* endereco : {"04", "05", "45", "85", "C5"})
            patio::abastecimento(executarAqui,
                                 {.codigo = ++codigo, .endereco = endereco, .termino = "2026-12-16 08:00:00",
                                  .encerrante = 1000});
        executar(QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, Cd_ModeloAutomacaoBombas, "
                                "No_PortaAutomacao, Nm_ComputadorAutomacao, No_ContadorAutomacaoBombas, "
                                "No_CompativelPreset, Qt_TempoVerificarAbastecimentosPerdidos) "
                                "VALUES (1, 1, 3, '%1', 999, 1, 5)")
                     .arg(VOSistema::Nm_Computador()));
        sistema.FecharConexao(QStringLiteral("Tela"));
        outra = &estacao();
    }

    // The cycle bound to the box as the window binds it at load.
    void ligar()
    {
        auto linha = std::make_unique<LinhaRoteirizada>();
        linha->aoEscrever = [this](const QByteArray& bytes) { return chegarNaCaixa(QString::fromLatin1(bytes)); };
        ciclo = std::make_unique<CicloAutomacao>(sistema, painel, QStringLiteral("Hidrax"),
                                                 QStringLiteral("Vexo Hidrax"));
        ASSERT_NE(ciclo->IniciarAutomacao(std::move(linha)), nullptr);
    }

    // What the box hears: the test may look first, drop the frame (no answer),
    // answer it too late or break the line on it.
    QList<QByteArray> chegarNaCaixa(const QString& quadro)
    {
        if (antesDoQuadro)
            antesDoQuadro(quadro);
        if (!quebrarEm.isEmpty() && quadro.startsWith(quebrarEm)) {
            quebrarEm.clear();
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Linha interrompida"), QStringLiteral("teste"));
        }
        if (!calarEm.isEmpty() && quadro.startsWith(calarEm))
            return {};
        const QList<QByteArray> resposta = naLinha->receber(quadro.toLatin1());
        // Three empty reads first: the driver has given up before it arrives.
        if (!atrasarEm.isEmpty() && quadro.startsWith(atrasarEm))
            return QList<QByteArray>(3) + resposta;
        return resposta;
    }

    QDateTime quando(int hora, int minuto = 0) { return Data::civil(QDate(2026, 12, 16), QTime(hora, minuto)); }

    int abastecer(const char* endereco, int64_t centilitros, int minuto = 0)
    {
        return caixa.abastecer(QLatin1String(endereco), centilitros, quando(9, minuto));
    }
    // Moves the box's pointer past its current record, as if read elsewhere.
    void passarNaCaixa() { caixa.receber("(&I)"); }

    // A value read through the other station's connection: only what was
    // committed.
    Variant valor(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &outra->ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Eof() ? Variant() : rs.valor(QStringLiteral("v"));
    }
    int32_t linhasDe(const char* endereco)
    {
        return valor(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE De_EnderecoLogicoBico = '%1' "
                                    "AND Dt_Termino > '2026-12-16 08:00:00'")
                         .arg(QLatin1String(endereco)))
            .paraLong();
    }
    // The nozzle's rows that end after `depois`, in end order, as the other
    // station reads them.
    db::Recordset linhasApos(const char* endereco, const char* depois = "2026-12-16 08:00:00")
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Abastecimento WHERE De_EnderecoLogicoBico = '%1' AND Dt_Termino > '%2' "
                               "ORDER BY Dt_Termino")
                    .arg(QLatin1String(endereco), QLatin1String(depois)),
                &outra->ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs;
    }
    int32_t contadorGuardado()
    {
        return valor(QStringLiteral("SELECT No_ContadorAutomacaoBombas AS v FROM AutomacaoBomba")).paraLong();
    }
    void executarNaOutra(const QString& sql) { outra->ObVO().ConnectionDb().Execute(sql); }
    int vezesNoDiario(const QString& inicio)
    {
        int vezes = 0;
        for (const QString& quadro : naLinha->diario())
            vezes += quadro.startsWith(inicio);
        return vezes;
    }
    QString arquivoDoDia(const QString& sufixo) { return QString::fromLatin1(teste::conteudo(ciclo->Log().ArquivoDoDia(sufixo))); }

    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(10, 0))};
    teste::CaixaMensagemRoteirizada mensagens;
    SimuladorCBC04 caixa;
    CaixaSimulada* naLinha = &caixa;  // the box at the other end of the line
    PainelGravado painel;
    std::unique_ptr<CicloAutomacao> ciclo;
    BOSistema* outra = nullptr;
    std::function<void(const QString&)> antesDoQuadro;
    QString quebrarEm;
    QString calarEm;
    QString atrasarEm;
};
