/*
 * Fills a customer in memory from address codes and compares the line it builds with the exact
 * text expected, spaces included. No customer row is stored, and each case uses a new object, so
 * nothing carries over from one case to the next.
 */
#include "CadastroDePessoas.h"

#include "BOCliente.h"
#include "VOCliente.h"

namespace {

// The customer's main address in one line, as the fiscal coupon prints it,
// from the registers of street, district, city and state.
class EnderecoDoClienteTest : public CadastroDePessoas {
protected:
    void preparar() override
    {
        CadastroDePessoas::preparar();
        // The spaces around the abbreviation and the street name must not reach the line: they
        // come out as "R." and "BRASIL".
        executar(QStringLiteral("UPDATE TipoLogradouro SET Ds_AbreviadoTipoLogradouro = ' R ' WHERE Cd_TipoLogradouro = 1"));
        executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Nm_Logradouro, Cd_Cidade) VALUES (3000, "
                                "' BRASIL ', 10)"));
    }

    QString endereco(int32_t logradouro, int32_t numero, const QString& complemento, int32_t bairro, int32_t cidade)
    {
        BOCliente cliente;
        cliente.setObBOSistema(&sistema);
        VOCliente& vo = cliente.ObVO();
        vo.setCd_Logradouro(logradouro);
        vo.No_Imovel = numero;
        vo.Ds_Complemento = complemento;
        vo.setCd_Bairro(bairro);
        vo.Cd_Cidade = cidade;
        return cliente.ObterEnderecoCompleto();
    }
};

TEST_F(EnderecoDoClienteTest, UmaLinha)
{
    // Numbers are grouped by thousands, so 1234 gives 1.234. A missing number or complement leaves
    // its space behind, a missing district drops its dash too, and district and city without
    // street or number give an empty line.
    const struct {
        const char* nome;
        int32_t logradouro, numero;
        QString complemento;
        int32_t bairro, cidade;
        QString linha;
    } casos[] = {
        {"completo", 1000, 1234, QStringLiteral(" SALA 2 "), 100, 10, QStringLiteral("R.Rua A, 1.234 SALA 2-Gonzaga-Santos/SP")},
        {"semNumeroNemComplemento", 1000, 0, QString(), 100, 10, QStringLiteral("R.Rua A,  -Gonzaga-Santos/SP")},
        {"ruaSemTipo", 3000, 15, QString(), 0, 20, QStringLiteral("BRASIL, 15 -Niterói/RJ")},
        {"soBairroECidadeNaoTemEndereco", 0, 0, QString(), 100, 10, QString()},
        {"soONumero", 0, 1234567, QString(), 0, 0, QStringLiteral("1.234.567 ")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(endereco(caso.logradouro, caso.numero, caso.complemento, caso.bairro, caso.cidade), caso.linha);
    }
}

}  // namespace
