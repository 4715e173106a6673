/*
 * Prepares a database with one company, its invoices, printer coupons and stock, and gives tests
 * the means to run a fiscal export over it and read the result. preparar writes the company first,
 * because the other helpers add rows that refer to it and to the shared products. A test then adds
 * movements with mesDeNotas or diasDaImpressora, sets up the export with periodo, runs it and
 * reads the file through lido. Rows written through sql or sobra and the exports set by periodo go
 * through alvo, so changing that pointer moves them together.
 */
#pragma once

#include "../../../business/tests/AndamentoGravado.h"
#include "../../../business/tests/db/BancoDoNegocio.h"
#include "../../../dataaccess/tests/db/NotasNoBanco.h"

#include "BOCardex.h"
#include "CaixaMensagemRoteirizada.h"
#include "ConteudoDeArquivo.h"
#include "LeitorDeRegistrosFiscais.h"
#include "RelogioFalso.h"
#include "VOCardex.h"

#include <QDir>

// A progress window that hands over what it was told when it is unloaded.
class JanelaGuardada : public AndamentoGravado {
public:
    // The vector is held by reference and written to on destruction, so it has to outlive the
    // window.
    explicit JanelaGuardada(std::vector<QStringList>& destino) : m_destino(destino) {}
    ~JanelaGuardada() override { m_destino.push_back(chamadas); }

private:
    std::vector<QStringList>& m_destino;
};

// Company 1 of Santos (SP), Rua das Flores 150, district Centro, telephone
// (11) 3333-4444, on 10/04/2024 with its last closed day 15/03/2024; the
// invoices' parties and products of the state files' builders; a file of
// the test folder as the export's path.
class ArquivoDoFiscoNoBanco : public BancoDoNegocio {
protected:
    void preparar() override
    {
        dadosDaEmpresa();
        // The path is the same for every export of a test, so a test that exports twice removes
        // the file in between or has to deal with the question in sobrescrever.
        caminho = pasta.caminho(QStringLiteral("arquivo.txt"));
    }

    // The company's rows and the shared registers, written where alvo
    // points, its company object read.
    void dadosDaEmpresa()
    {
        // The shared rows go first: the UPDATEs below change city 10, street 20, person 1 and
        // company 1, and an UPDATE that finds no row changes nothing and raises no error.
        for (const QString& comando : teste::linhasComuns())
            sql(comando);
        // The order matters within the list too: district 30 is inserted before the person who
        // points to it, and product group 1 before the products that join it. Products start with
        // zero stock and cost, so what the ledger shows comes from the test's own postings.
        for (const char* comando :
             {"UPDATE Cidade SET Nm_Cidade = 'SANTOS' WHERE Cd_Cidade = 10",
              "UPDATE Logradouro SET Nm_Logradouro = 'RUA DAS FLORES' WHERE Cd_Logradouro = 20",
              "INSERT INTO Bairro (Cd_Bairro, Nm_Bairro) VALUES (30, 'CENTRO')",
              "UPDATE Pessoa SET Nm_Pessoa = 'AUTO POSTO VEXO LTDA', Cd_CgcCpf = '11.111.111/0001-91', "
              "Cd_IEstRg = '111.222.333.444', Cd_Telefone = '(11) 3333-4444', No_Imovel = 150, "
              "Ds_Complemento = 'LOJA 2', Cd_Ep = '11010-000', Cd_Logradouro = 20, Cd_Bairro = 30 "
              "WHERE Cd_Pessoa = 1",
              "INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('Cd_LancamentoCardex', 100)",
              "INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'GERAL')",
              "UPDATE Produto SET Cd_GrupoProduto = 1, Qt_EstoqueInicial = 0, Vl_CustoMedioInicial = 0, "
              "Vl_CredIcmsMedioInicial = 0",
              "UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = '2024-03-15' WHERE Cd_PessoaUsuaria = 1"})
            sql(QString::fromUtf8(comando));
        // The system and the key are set before Consultar, which runs after the updates so that
        // the object is loaded with the values just written.
        alvo->ObBOEmpresaUsuaria().setObBOSistema(alvo);
        alvo->ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        alvo->ObBOEmpresaUsuaria().Consultar();
    }
    // Uses the connection of alvo and not of the fixture's own system, so the helpers built on it
    // follow when a test points alvo elsewhere.
    void sql(const QString& comando) { alvo->ObVO().ConnectionDb().Execute(comando); }

    // A day of 2024, in March unless told otherwise: dia(6) is 06/03/2024 and dia(10, 4) is
    // 10/04/2024.
    static QDateTime dia(int d, int m = 3) { return Data::civil(QDate(2024, m, d)); }

    // A template, so that it serves any export class with these setters, such as the Sintegra and
    // GAM ones. The export gets alvo as its system and therefore reads the database the rows were
    // written to.
    template <class E> void periodo(E& exportacao, const QDateTime& de, const QDateTime& ate)
    {
        exportacao.setObBOSistema(alvo);
        exportacao.setDt_Inicial(de);
        exportacao.setDt_Final(ate);
        exportacao.setNm_Funcionario(QStringLiteral("MARIA DA SILVA"));
        exportacao.setDs_Caminho(caminho);
    }

    QList<teste::RegistroFiscalLido> lido(teste::LeitorDeRegistrosFiscais::Arquivo arquivo) const
    {
        // The file is read anew at each call, so this belongs after the export; arquivo selects
        // the layout by which the lines are split into fields.
        return teste::LeitorDeRegistrosFiscais::lerArquivo(teste::conteudo(caminho), arquivo);
    }
    static QStringList tipos(const QList<teste::RegistroFiscalLido>& registros)
    {
        // Types keep the order of the file and repeat as often as they occur, so comparing the
        // list checks both the sequence and the number of records.
        QStringList t;
        for (const auto& r : registros)
            t << r.tipo();
        return t;
    }
    // Every progress window the step opened, its members in the order told.
    template <class F> static std::vector<QStringList> janelasDe(F&& passo)
    {
        std::vector<QStringList> janelas;
        // The factory refers to the local vector, so it must be replaced before this function
        // returns. A window enters the vector when it is unloaded, which makes the order that of
        // unloading.
        const auto anterior = Andamento::instalar([&] { return std::make_unique<JanelaGuardada>(janelas); });
        passo();
        // An ASSERT that fails inside a lambda passed as passo leaves just that lambda, so the
        // previous factory is still put back here.
        Andamento::instalar(anterior);
        return janelas;
    }

    QByteArray logDoDia() const
    {
        // The file name carries the date of relogio, 10/04/2024; moving that clock means changing
        // this name as well.
        return teste::conteudo(pasta.logErros() + QStringLiteral("/2024-04-10Olvesk.log"));
    }

    // Received fuel on the 6th with a carrier, shop goods issued on the
    // 4th and 20th, the fuel's and goods' stock on the ledger.
    void mesDeNotas()
    {
        // Issued on the 5th and delivered on the 6th: the two dates differ, so a test can tell
        // which of them an export goes by.
        sql(teste::insercao("NotaEntrada", {{"Cd_PessoaUsuaria", "1"},
                                                 {"No_Entrada", "1"},
                                                 {"Cd_Fornecedor", "55"},
                                                 {"Cd_TipoNF", "1"},
                                                 {"No_Nota", "901"},
                                                 {"Dt_Emissao", teste::diaDe(5)},
                                                 {"Dt_Entrega", teste::diaDe(6)},
                                                 {"Dt_Saida", teste::diaDe(5)},
                                                 {"Cd_ForFrete", "70"},
                                                 {"Cd_Veiculo1", "'ABC1234'"},
                                                 {"Vl_BasCalIcmsST", "0"},
                                                 {"Vl_IcmsST", "0"},
                                                 {"Vl_OutrasDespesas", "0"}}));
        // Product 7 is the fuel, 5000 at 4.25, or 21250.00; product 8 is the shop goods, 10 at
        // 12.5, or 125.00. Both items hang on entry 1, inserted just above.
        sql(itemEntrada(1, 1, 7, "5000", "4.25", "1652", "060"));
        sql(itemEntrada(1, 2, 8, "10", "12.5", "1102", "000"));
        notaSaida(1, 4, 8, "3", "20", "000");
        notaSaida(2, 20, 8, "2", "20", "000");
        // The invoice helpers write invoice rows and post nothing to the ledger themselves, so the
        // stock received is posted here, in the same quantities and on the delivery day. The 3 and
        // 2 units issued above are not posted.
        sobra(7, 5000, dia(6));
        sobra(8, 10, dia(6));
    }
    // Printer 1 sells shop goods on the 8th (two coupons) and the 9th, each
    // day with its summary map (substitution totalizer 7.50).
    void diasDaImpressora()
    {
        sql(teste::insercao("ECF", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                         {"No_Serie", "'BE0123456789'"}}));
        // Coupon number, day of March and quantity. At 2.5 a unit, the 8th sells 2 + 1 = 3 units,
        // or 7.50, and the 9th sells 4, or 10.00.
        const struct {
            int cupom, d;
            const char* quantidade;
        } vendas[] = {{1, 8, "2"}, {2, 8, "1"}, {3, 9, "4"}};
        for (const auto& v : vendas) {
            sql(teste::insercao("CupomFiscal", {{"Cd_PessoaUsuaria", "1"},
                                                     {"No_Impressora", "1"},
                                                     {"No_CupomFiscal", QString::number(v.cupom)},
                                                     {"Dt_Emissao", teste::diaDe(v.d)},
                                                     {"Dt_Movimento", teste::diaDe(v.d)}}));
            // The item repeats the coupon's company, printer, number and issue date, which
            // together tie it to the row inserted just before.
            sql(teste::insercao("ItemCupomFiscal", {{"Cd_PessoaUsuaria", "1"},
                                                         {"No_Impressora", "1"},
                                                         {"No_CupomFiscal", QString::number(v.cupom)},
                                                         {"Dt_Emissao", teste::diaDe(v.d)},
                                                         {"No_Item", "1"},
                                                         {"Cd_Produto", "8"},
                                                         {"Qt_Unidade", QLatin1String(v.quantidade)},
                                                         {"Vl_UnitVenda", "2.5"},
                                                         {"No_TribIcms", "'0'"},
                                                         {"Tx_BaseCalculo", "100"},
                                                         {"Tx_Icms", "18"}}));
        }
        // The totals are fixed values and not sums of the coupons, so changing a sale above does
        // not change them. The reduction counter takes the day's number, 8 and 9, which keeps the
        // two maps apart, and the final grand total is the initial 100 plus the 7.5 of Vl_SubTrib.
        for (int d : {8, 9})
            sql(teste::insercao("MapaResumoECF", {{"Cd_PessoaUsuaria", "1"},   {"No_Impressora", "1"},
                                                       {"Dt_Movimento", teste::diaDe(d)},
                                                       {"Qt_ContReducoes", QString::number(d)},
                                                       {"Vl_SubTrib", "7.5"},       {"Vl_Isentas", "0"},
                                                       {"Vl_NaoIncidencia", "0"},   {"Vl_Cancelamentos", "0"},
                                                       {"Vl_Descontos", "0"},       {"Vl_Servicos", "0"},
                                                       {"Qt_ContOperacoes", "1"},
                                                       {"No_CupomFiscalInicial", QString::number(d - 7)},
                                                       {"No_CupomFiscalFinal", QString::number(d - 6)},
                                                       {"Vl_GTotalInicial", "100"},
                                                       {"Vl_GTotalFinal", "107.5"}}));
    }

    void notaSaida(int numero, int d, int produto, const char* quantidade, const char* preco, const char* cst)
    {
        // Writes an invoice with a single item, the header first. The item finds it by company,
        // type and number, so a test needs a new numero for each call.
        sql(teste::insercao("NotaSaida", {{"Cd_PessoaUsuaria", "1"},
                                               {"Cd_TipoNF", "1"},
                                               {"No_Nota", QString::number(numero)},
                                               {"Cd_Pessoa", "60"},
                                               {"Dt_Emissao", teste::diaDe(d)},
                                               {"Vl_IcmsST", "0"},
                                               {"Vl_IPI", "0"}}));
        // Rate 18 on a full base and code 5102 are the same for every item; quantity, price and
        // cst vary. The cst goes through sqlOuNulo, whereas itemEntrada quotes its own as plain
        // text.
        sql(teste::insercao("ItemNotaSaida", {{"Cd_PessoaUsuaria", "1"},
                                                   {"Cd_TipoNF", "1"},
                                                   {"No_Nota", QString::number(numero)},
                                                   {"No_Item", "1"},
                                                   {"Cd_Produto", QString::number(produto)},
                                                   {"Qt_Unidade", QLatin1String(quantidade)},
                                                   {"Vl_UnitVenda", QLatin1String(preco)},
                                                   {"Cd_CfopItem", "'5102'"},
                                                   {"No_SitTributaria", teste::sqlOuNulo(cst)},
                                                   {"Tx_Icms", "18"},
                                                   {"Tx_BaseCalculo", "100"}}));
    }
    static QString itemEntrada(int entrada, int item, int produto, const char* quantidade, const char* preco, const char* cfop,
                               const char* cst)
    {
        // Builds the statement without running it, so the caller chooses where it goes: through
        // sql to alvo, or through the test's own executar. The entry's header has to be inserted
        // beforehand, with the same number.
        return teste::insercao("ItemNotaEntrada", {{"Cd_PessoaUsuaria", "1"},
                                                   {"No_Entrada", QString::number(entrada)},
                                                   {"No_Item", QString::number(item)},
                                                   {"Cd_ProdutoItem", QString::number(produto)},
                                                   {"Qt_UnidadeItem", QLatin1String(quantidade)},
                                                   {"Vl_UnitNota", QLatin1String(preco)},
                                                   {"Cd_CfopItem", teste::texto(QLatin1String(cfop))},
                                                   {"No_SitTributaria", teste::texto(QLatin1String(cst))},
                                                   {"Tx_Icms", "18"},
                                                   {"Vl_IcmsStItem", "0"},
                                                   {"Vl_IpiItem", "0"}});
    }
    // Stock found over, posted through the ledger as the back office does.
    void sobra(int32_t produto, double quantidade, const QDateTime& quando)
    {
        // A new object for each posting, so no field of an earlier one carries over; its system is
        // alvo, like that of the rows around it.
        BOCardex cardex;
        cardex.setObBOSistema(alvo);
        VOCardex& vo = cardex.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = produto;
        vo.Dt_Emissao = quando;
        vo.setNm_Doc(QStringLiteral("ENTRADA INVEN"));
        vo.No_Tipo = Sobras;
        vo.Qt_Unidade = quantidade;
        cardex.Incluir(true);
    }

    // Stands in April, after the whole of March, so the periods the tests export are already over;
    // logDoDia depends on this date.
    RelogioFalso relogio{Data::civil(QDate(2024, 4, 10), QTime(9, 30))};
    teste::CaixaMensagemRoteirizada caixa;
    // Filled by preparar; periodo passes it to the export and lido reads from it.
    QString caminho;
    // Where the fixture's rows go: the test's database, or another one.
    BOSistema* alvo = &sistema;

    static teste::CaixaMensagemRoteirizada::Caixa sobrescrever(const QString& arquivo)
    {
        // The two spaces around the quoted path and the spelling belong to the text and have to
        // stay as they are. The second button is the default, which in a yes/no box is No, so the
        // default answer keeps the existing file.
        return {QStringLiteral("O arquivo:  '") + arquivo
                    + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela a exportaçao."),
                QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion, vbDefaultButton2};
    }
};
