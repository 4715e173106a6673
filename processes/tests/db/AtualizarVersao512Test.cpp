#include "PassoDeAtualizacao.h"

#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "Currency.h"
#include "Data.h"
#include "Relogio.h"
#include "VORecebimento.h"

namespace {

class AtualizarVersao512 : public PassoDeAtualizacao {
protected:
    // The change of a cash sale as the sale screen stores it, validated
    // against its receipt type's rules.
    bool trocoValido()
    {
        BOEmpresaUsuaria& empresa = sistema->ObBOEmpresaUsuaria();
        empresa.setObBOSistema(sistema.get());
        empresa.ObVO().setCd_PessoaUsuaria(1);
        sistema->AbrirConexao(QStringLiteral("Teste"));
        empresa.Consultar();
        sistema->FecharConexao(QStringLiteral("Teste"));
        BORecebimento troco;
        troco.setObBOSistema(sistema.get());
        VORecebimento& r = troco.ObVO();
        r.Cd_PessoaUsuaria = 1;
        r.Tp_DocDebito = 20;
        r.No_DocDebito = 0;
        r.setCd_TipoRecebimento(5);
        r.Nm_IdDocumentoRec = QStringLiteral("TROCO CF:4600");
        r.Dt_Recebimento = Data::semHora(Relogio::atual().agora());
        r.Vl_Recebimento = r.Vl_Amortizacao = -Currency::deUnidades(20);
        r.Cd_Caixa = 7;
        return troco.Validar(Tp_EdicaoInclusao, false);
    }
};

// A database at 511 whose cash type is missing, or holds a row of the
// station's own under its code: after the step cash is there, offered in
// the sale and taking change, and a sale's change passes
// its rules; a station's row of that code, and its other types, stay as
// they were.
TEST_F(AtualizarVersao512, DinheiroDasVendasComTroco)
{
    const QString tipos = QStringLiteral("SELECT Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                                         "Fl_PermitirTrocoNaVenda, Fl_AceitarValorNegativo, Fl_DisParaSuprimento FROM "
                                         "TipoRecebimento ORDER BY 1");
    const struct {
        const char* nome;
        QStringList antes;
        QStringList tipos;
        bool troco;
    } casos[] = {
        {"semNenhum", {}, {"5|DINHEIRO|True|True|True|False"}, true},
        {"outrosDaEstacao",
         {"INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda) VALUES (1, 'ESPECIE', 1)",
          "INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda) VALUES (10, 'CARTAO', 1)"},
         {"1|ESPECIE|True|NULL|NULL|NULL", "5|DINHEIRO|True|True|True|False", "10|CARTAO|True|NULL|NULL|NULL"},
         true},
        {"oDaEstacaoNoCodigo",
         {"INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, Fl_AceitarDataAtual, "
          "Fl_AceitarValorNegativo) VALUES (5, 'ESPECIE', 0, 1, 0)"},
         {"5|ESPECIE|False|NULL|False|NULL"},
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!naVersao(511))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar(QStringList{QStringLiteral("DELETE FROM TipoRecebimento")} + c.antes);
        if (c.antes.isEmpty()) {
            const Erro e = teste::erroDe([&] { trocoValido(); });
            EXPECT_EQ(e.descricao().toStdString(), "Registro nao encontrado(TipoRecebimento)");
        }
        atualizarAte(512);
        EXPECT_EQ(versao(), 512);
        EXPECT_EQ(linhas(tipos), c.tipos);
        if (c.troco) {
            EXPECT_TRUE(trocoValido());
        } else {
            EXPECT_EQ(teste::erroDe([&] { trocoValido(); }).numero(), ErroNumero::Validacao)
                << "the station's own rule refuses a negative receipt";
        }
    }
}

}  // namespace
