#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class PastaDaEstacao;
class QDate;
class VOSistema;
namespace db {
class Connection;
}

// The program folder of the demonstration: the settings pointing at an
// embedded database made from the catalogue, with one company selling fuel
// (its documents and address what the fiscal files name it by),
// its cashier, its office manager and its fiscal printer (the software one,
// with the identification it reports, and the company's ISS rate its
// service slot holds), and the forecourt
// the CBC04 box simulator serves: a nozzle row for each of its nozzles,
// numbered from 1 in its order and held by an attendant's shift, selling
// one fuel at the box's price, and the pump-automation settings of this
// computer (CBC04 on COM2); a second fuel on the box's last nozzle; the
// forecourt's cash group; the chart of accounts and the company's accounts
// the day's result is booked on (a margin account for every product it
// sells, and the lubricants' and the shop's for those typed in); what the
// sale screen sells with: a point of sale and the settled sale without an
// invoice (cash, with change, is the catalogue's); its EAD
// signing key in a file of its own that only this user may read; the
// start of its fuel book, yesterday closed (each fuel's pipe system, tank,
// strapping table, opening page and stock row, and the book's tolerance of
// a day's loss or gain); a state with its capital,
// a district and a street, the slips' bank and a fuel supplier there. Made
// once, whole or not at all (PastaDaEstacao): a folder that already holds
// settings, or a station's database, keeps them as they are.
class EstacaoDemo {
public:
    static inline const QString Login = QStringLiteral("CAIXA");
    static inline const QString Senha = QStringLiteral("1234");
    // The back office's user, with the same password and every right.
    static inline const QString LoginDoGerente = QStringLiteral("GERENTE");
    static inline const QString NomeDoGerente = QStringLiteral("GERENTE DA ESTAÇÃO");
    static constexpr int32_t Empresa = 1;
    // The company's documents (valid for its state) and address, on the
    // demonstration's street and district.
    static inline const QString CnpjDaEmpresa = QStringLiteral("12.345.678/0001-95");
    static inline const QString InscricaoDaEmpresa = QStringLiteral("110.042.490.114");
    static inline const QString CepDaEmpresa = QStringLiteral("01001-000");
    static constexpr int32_t NumeroDaEmpresa = 1500;
    static constexpr int32_t Caixa = 2;  // the cashier's person and employee code
    static constexpr int32_t Usuario = 1;
    static constexpr uint8_t Impressora = 1;
    static constexpr int32_t Frentista = 3;  // the attendant's person and employee code
    static constexpr int32_t Gerente = 4;    // the manager's person and employee code
    static constexpr int32_t UsuarioDoGerente = 2;
    static constexpr int32_t Turno = 7;      // the attendant's shift, holding every nozzle, sequence 1 of its day
    static constexpr int32_t Combustivel = 10;
    static constexpr int32_t SegundoCombustivel = 11;  // sold at the box's last nozzle
    static constexpr uint8_t GrupoDeCaixa = 1;
    static constexpr int32_t ContaDaMargem = 311;  // the first fuel's; the second's follows it
    // The margin accounts of the chart a product typed in takes: the
    // lubricant's, and any other goods of the shop's.
    static constexpr int32_t ContaDaMargemDosLubrificantes = 315;
    static constexpr int32_t ContaDaMargemDaLoja = 316;
    static constexpr int32_t Dinheiro = 5;  // the receipt type of cash, the catalogue's
    static constexpr uint8_t PortaDaAutomacao = 2;
    static constexpr uint8_t TipoNFDeVenda = 1;  // the billing invoices' type
    static constexpr uint8_t TipoNFDeEntrada = 2;
    static constexpr int32_t GrupoDosCombustiveis = 1;
    static constexpr int32_t NaturezaDosCombustiveis = 2;
    static constexpr int32_t Fornecedor = 5;  // the fuel supplier's person and supplier code
    static constexpr int32_t Estado = 35;
    static constexpr int32_t Cidade = 3550;
    static constexpr int32_t Bairro = 1;
    static constexpr int32_t Logradouro = 1;
    static constexpr int32_t TipoDeLogradouro = 1;
    // The office's demonstration rows (with Movimento::DoEscritorio): a
    // credit customer, his payment term and wallet, his two signed coupons
    // of the lubricant pending billing, and the supplier's fuel invoice
    // concluded into the first fuel's tank, all of the last closed day.
    static constexpr int32_t ClienteACredito = Fornecedor + 1;
    static constexpr int32_t LimiteDoCliente = 500;
    static constexpr int32_t CondicaoDePagamento = 1;
    static constexpr int32_t Carteira = 1;
    // His payment form, "CARTEIRA" of the customer screen's list: his
    // titles collected in that wallet.
    static constexpr uint8_t FormaDePagamento = 2;
    static constexpr int32_t Lubrificante = 20;
    static constexpr int32_t GrupoDosLubrificantes = 2;
    static constexpr int32_t PrecoDoLubrificante = 25;
    static constexpr int32_t EstoqueDoLubrificante = 24;
    static constexpr int32_t PrimeiroCupomACredito = 901;
    static constexpr double UnidadesDoPrimeiroCupom = 2;
    static constexpr double UnidadesDoSegundoCupom = 3;
    static constexpr int32_t NotaDeCompra = 4501;
    static constexpr int32_t LitrosComprados = 5000;
    static constexpr int64_t CustoDoLitroEmDecimosMilesimos = 48000;
    static constexpr uint8_t TanqueDaCompra = 1;  // the first fuel's

    // EstacaoVazia: the company with its documents, its manager, its
    // software printer and the reference rows alone, no cashier, forecourt,
    // supplier or movement.
    enum class Movimento { Nenhum, DoEscritorio, EstacaoVazia };

    // Points the settings at a database of its own in place of the embedded file.
    using Banco = std::function<void(VOSistema&)>;

    // What preparar found in the program folder and did there.
    enum class Preparo {
        Preparada,        // a new station
        Refeita,          // a new station, what a stopped preparation left discarded first
        SoConfiguracoes,  // a station's database without settings: the settings and a key written, the database as it was
        JaPreparada,      // settings there already: nothing done
        JaPreparadaSemASobra,  // the same, what a stopped preparation left beside the station discarded
    };

    // Prepares the program folder, one preparation of it at a time: while
    // another holds it, aoEsperar runs and this one waits, then acts on
    // what the other left. A failure is raised, and so is a database file
    // there that is not a station's, which is left as it is. "Preparada"
    // only once the folder's station reads back whole. What the folder's
    // user is to know of it besides (a code its printer was programmed
    // without) goes to aoAvisar.
    static Preparo preparar(const Banco& banco = {}, Movimento movimento = Movimento::Nenhum,
                            const std::function<void()>& aoEsperar = {},
                            const std::function<void(const QString&)>& aoAvisar = {});
    // The caller's own rows written last in the station's transaction, on its connection.
    using Tambem = std::function<void(db::Connection&)>;

    // The station's database alone, on the database `banco` names, which
    // holds no table yet, in one transaction with `tambem`'s rows; the
    // program folder is not touched. A failure is raised, and leaves the
    // database as it was.
    static void prepararBanco(const Banco& banco, Movimento movimento, const Tambem& tambem = {});
    // The program folder's settings alone, over a database that already
    // holds an older station, with a new signing key, the folder's lock
    // taken for it; false when the folder was already prepared.
    static bool configurar(const Banco& banco);
    // The same with `chave` (none when empty) in a folder whose lock the
    // caller holds (`travada`), for what else it writes there.
    static bool configurar(const PastaDaEstacao& travada, const Banco& banco, const QByteArray& chave);
    // The station's rows over that database once the programs have brought
    // its schema up: its schema and every row already there left as they
    // are (the upgrade's own rows among them), but the users and the
    // forecourt's registers, brought to the station's figures, and a
    // company without a document of its own, given the station's, or
    // without an ISS rate, given the printer's. A failure is raised.
    static void semear(const Banco& banco = {});
    // The fuel book's start moved to `dia`: the opening pages, the stock
    // rows and the last closed day, so that the day after it, when the
    // attendant's shift now opens, is the first to be sold and closed.
    static void iniciarLivroEm(db::Connection& conexao, const QDate& dia);
};
