#pragma once

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Esquema.h"
#include "CaixaSimulada.h"
#include "GravadorDeLogDeErros.h"
#include "LinhaRoteirizada.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The driver's line to a box in memory.
inline std::function<std::unique_ptr<LinhaSerial>()> linhaNa(CaixaSimulada& caixa)
{
    return [&caixa] {
        auto linha = std::make_unique<LinhaRoteirizada>();
        linha->aoEscrever = [&caixa](const QByteArray& bytes) { return caixa.receber(bytes); };
        return std::unique_ptr<LinhaSerial>(std::move(linha));
    };
}

// The manager's screens on a new database of the engine under test: the
// settings saved in a program folder of the test pointing at it (the
// screens read them again), the connection closed as a screen finds it, a
// fake clock, scripted message boxes and the long log writer.
class GerenciadorNoBanco : public ::testing::Test {
protected:
    static inline const QString Titulo = QStringLiteral("Vexo - Hidrax");

    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.ServidorBdPadrao = vo.ServidorBd;
        vo.Ds_PathArquivos = pasta.caminho(QStringLiteral("compartilhado"));
        sistema.Salvar();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Teste"));
        gravador.setObBOSistema(&sistema);
        // As the start-up hands the user company over.
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
    }

    void TearDown() override
    {
        if (!IsSkipped())
            db::Esquema::instalar(m_esquemaAnterior);
    }

    // Statements on a connection of the test's own, as another program would.
    void executar(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        sistema.ObVO().ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Teste"));
    }

    // The company's automation settings row: the box model on port 2,
    // preset, the box counter, a check every 15 minutes, the quantity received.
    void gravarAutomacao(int modelo, int contador = 123, const QString& computador = VOSistema::Nm_Computador())
    {
        executar(QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, No_CompativelPreset, "
                                "No_ModoEncontrarQuantidade, No_PortaAutomacao, Qt_AbastecimentosPerdidos, "
                                "Qt_TempoVerificarAbastecimentosPerdidos, No_ContadorAutomacaoBombas, "
                                "Cd_ModeloAutomacaoBombas, Nm_ComputadorAutomacao, "
                                "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) "
                                "VALUES (1, 1, 1, 2, 3, 15, %1, %2, '%3', 1)")
                     .arg(contador)
                     .arg(modelo)
                     .arg(computador));
    }

    Variant ler(const QString& sql, const QString& campo)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Eof() ? Variant() : rs.valor(campo);
        sistema.FecharConexao(QStringLiteral("Teste"));
        return v;
    }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(14, 7, 9))};
    teste::BancoDeTeste banco;
    BOSistema sistema;
    GravadorDeLogDeErros gravador{Programa::GerenciadorDeBombas, Titulo, QStringLiteral("Hidrax")};
    teste::CaixaMensagemRoteirizada caixas;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};
