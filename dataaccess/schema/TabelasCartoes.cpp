#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCartao.h"
#include "VOTipoCartao.h"
#include "VOTipoCartaoCliente.h"

using namespace tipos;

// Agreement cards: the kinds of card, the customer a kind is configured for
// with its authorisation procedure, and the cards themselves.
void declararTabelasCartoes(Catalogo& c)
{
    // The record's card code is carried for the screens only; no column holds it.
    // A type always has a name; its allowance of pending sales is 0 unless set.
    colunasDoRegistro(c.tabela("TipoCartao"), VOTipoCartao::Tabela(),
                      {{"Nm_TipoCartao", VarChar(20)}, {"No_PessoaImpressaNoCupom", Byte}},
                      {"Cd_Cartao", "Qt_PendenciasPermitidas"})
        .coluna("Qt_PendenciasPermitidas", Long, NaoNulo, QStringLiteral("0"))
        .naoNulas({"Nm_TipoCartao"})
        .chave({"Cd_TipoCartao"});

    // One row per card type at most: the type alone is the key. It always
    // names its customer and company; nothing in the program writes it.
    colunasDoRegistro(c.tabela("TipoCartaoCliente"), VOTipoCartaoCliente::Tabela(), {})
        .naoNulas({"Cd_Cliente", "Cd_PessoaUsuaria"})
        .chave({"Cd_TipoCartao"})
        .indice("XIF202TipoCartaoCliente", {"Cd_PessoaUsuaria", "Cd_Cliente"})
        .retirados({"R_273", "R_274"});

    // A card is always a customer's and names its holder: the card import,
    // its one writer, stores the importing customer, and the rules refuse a
    // card without a holder's name.
    colunasDoRegistro(c.tabela("Cartao"), VOCartao::Tabela(),
                      {{"Nm_Pessoa", VarChar(40)},
                       {"No_TipoPessoa", Byte},
                       {"Cd_CnpjCpf", VarChar(18)},
                       {"Cd_IEstRg", VarChar(25)}})
        .naoNulas({"Cd_Cliente", "Nm_Pessoa"})
        .chave({"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"})
        .indice("XIF196Cartao", {"Cd_PessoaUsuaria"})
        .indice("XIF197Cartao", {"Cd_TipoCartao"})
        .indice("XIF203Cartao", {"Cd_PessoaUsuaria", "Cd_Cliente"})
        .estrangeira("R_265", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("R_266", {"Cd_TipoCartao"}, "TipoCartao")
        .retirados({"R_275"});

    // The count of a card's pending sales.
    c.registrarNomes({"Qt_Pendencia"});
}
