#include "PassoDeAtualizacao.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <QThread>

#include <iostream>

namespace {

const QString Passo = QStringLiteral("outroProgramaAtualiza");

using DoisProgramasAtualizando = PassoDeAtualizacao;

// Two programs start on one database at 65 together: the other one holds
// step 66 half-way through its price correction while this one reads the
// stored version and begins its own iteration. This one waits for the
// other's transaction, finds the version it wrote and runs nothing: the
// prices (a correction that is wrong when applied twice) change once, both
// end at 66 and neither fails.
TEST_F(DoisProgramasAtualizando, PassoRodaUmaVezSo)
{
    if (teste::PassoMorto::ehOPasso(Passo)) {
        sistema = std::make_unique<BOSistema>();
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema->ObVO());
        PontoDeParada::instalarAcao([](const char* ponto) {
            if (QLatin1String(ponto) != QLatin1String("AtualizarVersao66.metadeDosPrecos"))
                return;
            std::cout << "segurando o passo" << std::endl;
            QThread::msleep(3000);
        });
        atualizarAte(66);
        PontoDeParada::instalarAcao({});
        return;
    }
    if (!naVersao(65))
        GTEST_SKIP() << "banco de teste indisponivel";
    paisDoProduto();
    semVerificar({
        "INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
        "Cd_ContaMargemContribuicao, No_Tipo, Vl_Preco, Vl_CustoMedio) VALUES (1, 1, 'A', 1, 0, 1, 1, 200, 100)",
        "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
        "Vl_Unitario) VALUES (1, 10, 1, '2005-02-01 00:00:00', 10, 4, 110)",
        "INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, Cd_LancamentoCardex, "
        "Vl_UnitFinal, Vl_IpiItem, Qt_UnidadeItem) VALUES (1, 1, 1, 1, 10, 110, 20, 4)",
    });
    teste::PassoEmOutroProcesso outro(Passo, bancoDoTeste());
    ASSERT_TRUE(outro.esperar("segurando o passo"));
    atualizarAte(66);
    QString saida;
    EXPECT_TRUE(outro.terminar(saida)) << saida.toStdString();
    EXPECT_EQ(versao(), 66);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_UnitFinal FROM ItemNotaEntrada")), QStringList{"95"});
}

}  // namespace
