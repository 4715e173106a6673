#include "CaixaCBC04EmProcesso.h"
#include "CaminhosDaConstrucao.h"
#include "Connection.h"
#include "DALModulo.h"
#include "Data.h"
#include "BancoDeTeste.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"
#include "EstacaoDemo.h"
#include "Erro.h"
#include "Enumeracoes.h"
#include "EstadoECF.h"
#include "TesteDaRetaguarda.h"
#include "TravaNoPostgreSQL.h"
#include "VariavelDeAmbiente.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

namespace {

const QString TelaDoCliente = QStringLiteral("Cliente");
const QString Recusa =
    QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.");
const QString Alterado = QStringLiteral("Registro alterado com sucesso!");
const QString TelaDoProduto = QStringLiteral("Produto");
constexpr int32_t CodigoDoCliente = 50;
const QString TelefoneNovo = QStringLiteral("(11)3333-4444");

// The office's registers over the real programs, each a process of its own.
class CadastrosDaRetaguarda : public teste::TesteDaRetaguarda {
protected:
    CadastrosDaRetaguarda()
        : TesteDaRetaguarda(teste::programaConstruido(u"ZAV"), teste::programaConstruido(u"ecfsim"), teste::programaConstruido(u"Varnelo"))
    {
    }

    // A customer of the station with a credit limit of 300,00.
    void cadastrarCliente()
    {
        estacao.executar(QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (2, 'SAO PAULO', 'SP')"));
        estacao.executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (20, 2, 'CAMPINAS')"));
        estacao.executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Dt_Inclusao) "
                                        "VALUES (%1, 'ANA SOUZA', 1, '529.982.247-25', '2024-05-06 00:00:00')")
                             .arg(CodigoDoCliente));
        estacao.executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                                        "Cd_CidadeCob, No_SituacaoCredito, Vl_Limite) VALUES (%1, %2, 2, 20, 2, 20, 2, 300)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(CodigoDoCliente));
    }

    // Both offices logged in, each on the customer screen.
    void abrirNosDois(teste::ClienteDoCanal& segunda)
    {
        for (teste::ClienteDoCanal* canal : {&retaguarda, &segunda})
            ASSERT_NO_FATAL_FAILURE(abrirCadastro(*canal, QStringLiteral("mnuCadCliente"), TelaDoCliente));
    }
    // Each with the customer read for alteration.
    void lerNosDois(teste::ClienteDoCanal& segunda)
    {
        for (teste::ClienteDoCanal* canal : {&retaguarda, &segunda})
            ASSERT_NO_FATAL_FAILURE(alterarCliente(*canal));
    }

    void alterarCliente(teste::ClienteDoCanal& canal)
    {
        ASSERT_NO_FATAL_FAILURE(buscarNoCadastro(canal, QStringLiteral("mnuEdicaoAlterar"), TelaDoCliente,
                                                 QStringLiteral("Cd_Cliente"), QString::number(CodigoDoCliente), QStringLiteral("Nm_Pessoa")));
        ASSERT_EQ(canal.ler(TelaDoCliente + QStringLiteral("/Nm_Pessoa")).texto.toStdString(), "ANA SOUZA");
    }

    // The credit page's limit typed over.
    void digitarLimite(teste::ClienteDoCanal& canal, const QString& limite)
    {
        ASSERT_NO_FATAL_FAILURE(irAoCampo(canal, QStringLiteral("Alt+D"), QStringLiteral("Vl_Limite")));
        ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
        digitarNoFoco(canal, limite);
    }

    // The general page's phone typed over from its start.
    void digitarTelefone(teste::ClienteDoCanal& canal)
    {
        ASSERT_NO_FATAL_FAILURE(irAoCampo(canal, QStringLiteral("Alt+G"), QStringLiteral("Cd_Telefone")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Home")));
        digitarNoFoco(canal, QStringLiteral("1133334444"));
    }
    // The phone as a save of the first office alone leaves it: what the
    // second's refused save must not have changed.
    QString telefoneSalvoPeloPrimeiro()
    {
        alterarCliente(retaguarda);
        pedirConclusao(retaguarda);
        EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Alterado.toStdString());
        return telefone();
    }

    // The customer as stored: his limit and phone.
    QString limite()
    {
        return estacao
            .ler(QStringLiteral("SELECT Vl_Limite FROM Cliente WHERE Cd_Cliente = %1").arg(CodigoDoCliente))
            .paraCurrency()
            .paraTextoSql();
    }
    QString telefone()
    {
        return estacao.ler(QStringLiteral("SELECT Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = %1").arg(CodigoDoCliente))
            .paraString()
            .left(TelefoneNovo.size());
    }

    // The second, its edit given up, consults again, changes the phone and
    // saves: the limit stored before it stays beside its phone.
    void segundaConsultaDeNovo(teste::ClienteDoCanal& segunda)
    {
        const QString limiteGuardado = limite();
        ASSERT_NO_FATAL_FAILURE(alterarCliente(segunda));
        ASSERT_NO_FATAL_FAILURE(digitarTelefone(segunda));
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(segunda));
        EXPECT_EQ(respostaDaConclusao(segunda).toStdString(), Alterado.toStdString());
        EXPECT_EQ(limite().toStdString(), limiteGuardado.toStdString());
        EXPECT_EQ(telefone().toStdString(), TelefoneNovo.toStdString());
    }

    // Another computer concluding a person of `documento` while this test
    // waits: a connection of its own with a short command time-out, the
    // document held first as the programs hold it before they write a
    // person, then `sql`, committed. Empty when stored within a second;
    // else what it met (the failure's text, or its time).
    QString outroComputadorGrava(const QString& documento, const QString& sql)
    {
        QElapsedTimer relogio;
        relogio.start();
        db::Connection outra;
        try {
            outra.setConnectionString(estacao.banco().stringConexao());
            outra.setCommandTimeout(3);
            outra.Open();
            outra.BeginTrans();
            const QString travar = DialetoSql::doBanco(estacao.banco().cdBD())
                                       ->travarDocumento(DALModulo::RetiraCaracteresNaoNumericos(documento));
            if (!travar.isEmpty())
                outra.Execute(travar);
            outra.Execute(sql);
            outra.CommitTrans();
            outra.Close();
        } catch (const Erro& e) {
            return e.descricao();
        }
        const qint64 ms = relogio.elapsed();
        return ms < 1000 ? QString() : QStringLiteral("another writer waited on the question: %1 ms").arg(ms);
    }

    // A session of the test database waits on a lock besides the held one.
    bool outraSessaoEsperando()
    {
        return estacao
                   .ler(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                       "wait_event_type = 'Lock'"))
                   .paraLong()
               >= 2;
    }
};

// Two offices on one database read one customer; the first raises his
// credit limit and saves; the second changes his phone and concludes: its
// save is refused and nothing of it is stored, the first's limit kept and
// the old phone; consulted again, the second's change passes and both are
// stored. On PostgreSQL the second concludes while the first's save is held
// inside its transaction at the customer's row; on SQLite the second
// concludes at moments around the first's save, where at the start the
// second's may be the save that passes and the first's the one refused.
TEST_F(CadastrosDaRetaguarda, DoisEscritoriosNoMesmoCliente)
{
    // The first's save is held as long as the test keeps it, never given up
    // by its own time-out while a loaded machine slows the second.
    std::optional<teste::VariavelDeAmbiente> tempoDoComando;
    if (teste::emPostgreSQL())
        tempoDoComando.emplace("VEXO_TEMPO_DO_COMANDO",
                               QString::number(teste::TravaNoPostgreSQL::TempoDoComandoDosProgramas));
    ASSERT_NO_FATAL_FAILURE(cadastrarCliente());
    teste::ProgramaEmProcesso outroVarnelo{teste::programaConstruido(u"Varnelo")};
    teste::ClienteDoCanal segunda;
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(iniciarOutraRetaguarda(outroVarnelo, segunda, QStringLiteral("run2")));
    ASSERT_NO_FATAL_FAILURE(abrirNosDois(segunda));
    const QString telefoneAntigo = telefoneSalvoPeloPrimeiro();
    ASSERT_FALSE(HasFatalFailure());

    const auto salvarOsDois = [&](const std::function<void()>& entreOsDois) {
        ASSERT_NO_FATAL_FAILURE(lerNosDois(segunda));
        ASSERT_NO_FATAL_FAILURE(digitarLimite(retaguarda, QStringLiteral("800,00")));
        ASSERT_NO_FATAL_FAILURE(digitarTelefone(segunda));
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
        entreOsDois();
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(segunda));
    };
    // One save passes, the other is refused and stores nothing. The first
    // passes unless `qualquerOrdem`: a save issued at the same moment may
    // reach the database before the first's.
    const auto conferirRecusa = [&](bool qualquerOrdem) {
        const QString daPrimeira = respostaDaConclusao(retaguarda);
        const bool primeiraPassou = !qualquerOrdem || daPrimeira == Alterado;
        EXPECT_EQ(daPrimeira.toStdString(), (primeiraPassou ? Alterado : Recusa).toStdString());
        EXPECT_EQ(respostaDaConclusao(segunda).toStdString(), (primeiraPassou ? Recusa : Alterado).toStdString());
        EXPECT_EQ(limite().toStdString(), primeiraPassou ? "800" : "300");
        EXPECT_EQ(telefone().toStdString(), (primeiraPassou ? telefoneAntigo : TelefoneNovo).toStdString());
        cancelarEdicao(primeiraPassou ? segunda : retaguarda);
    };

    if (teste::emPostgreSQL()) {
        teste::TravaNoPostgreSQL trava(estacao.banco(), QStringLiteral("Cliente"), QStringLiteral("NEW.Vl_Limite = 800"));
        ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
        ASSERT_NO_FATAL_FAILURE(salvarOsDois([&] {
            ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, Prazo))
                << "the first's save held at the customer's row";
        }));
        // The second's save is issued: answered already, or waiting on the first's rows.
        ASSERT_TRUE(teste::esperarAte([&] { return segunda.respostasPendentes() == 0 || outraSessaoEsperando(); }, Prazo));
        EXPECT_NE(trava.sessaoEsperando(), 0) << "the first still held once the second has saved";
        trava.soltar();
        ASSERT_NO_FATAL_FAILURE(conferirRecusa(false));
        segundaConsultaDeNovo(segunda);
        return;
    }
    // The first's save measured alone, then the second's issued at parts of its length.
    ASSERT_NO_FATAL_FAILURE(lerNosDois(segunda));
    ASSERT_NO_FATAL_FAILURE(digitarLimite(retaguarda, QStringLiteral("800,00")));
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    ASSERT_EQ(respostaDaConclusao(retaguarda).toStdString(), Alterado.toStdString());
    const qint64 duracao = relogio.elapsed();
    ASSERT_NO_FATAL_FAILURE(digitarTelefone(segunda));
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(segunda));
    ASSERT_EQ(respostaDaConclusao(segunda).toStdString(), Recusa.toStdString());
    ASSERT_NO_FATAL_FAILURE(cancelarEdicao(segunda));
    const Variant guardado =
        estacao.ler(QStringLiteral("SELECT Cd_Telefone FROM Pessoa WHERE Cd_Pessoa = %1").arg(CodigoDoCliente));
    const QString telefoneGuardado = guardado.ehNull() ? QStringLiteral("NULL") : DialetoSql::de(teste::motorEmTeste()).text(guardado.paraString());
    for (const double parte : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(parte);
        estacao.executar(QStringLiteral("UPDATE Cliente SET Vl_Limite = 300 WHERE Cd_Cliente = %1").arg(CodigoDoCliente));
        estacao.executar(QStringLiteral("UPDATE Pessoa SET Cd_Telefone = %1 WHERE Cd_Pessoa = %2")
                             .arg(telefoneGuardado, QString::number(CodigoDoCliente)));
        ASSERT_NO_FATAL_FAILURE(salvarOsDois([&] {
            relogio.restart();
            const qint64 momento = static_cast<qint64>(parte * static_cast<double>(duracao));
            teste::esperarAte([&] { return relogio.elapsed() >= momento; }, Prazo);
        }));
        ASSERT_NO_FATAL_FAILURE(conferirRecusa(true));
    }
    segundaConsultaDeNovo(segunda);
}

// A commitment's issue date typed by keys in the running program as a day
// February lacks: its conclusion is refused by the field, the picker keeps
// the day typed and nothing is stored; the date typed again, the
// conclusion stores it.
TEST_F(CadastrosDaRetaguarda, DataQueNaoExisteNoEmpenho)
{
    const QString tela = QStringLiteral("Empenho");
    const QString guardada =
        QStringLiteral("SELECT Dt_Emissao FROM Empenho WHERE Id_Empenho = 'E1' AND Cd_Cliente = %1").arg(CodigoDoCliente);
    ASSERT_NO_FATAL_FAILURE(cadastrarCliente());
    estacao.executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, Vl_Total, "
                                    "No_Situacao) VALUES (%1, %2, 'E1', '2024-02-20 00:00:00', 6, 1)")
                         .arg(EstacaoDemo::Empresa)
                         .arg(CodigoDoCliente));
    estacao.executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, "
                                    "Cd_Produto, Qt_Unidade, Vl_Unitario) VALUES (%1, %2, 'E1', 1, %3, 2, 3)")
                         .arg(EstacaoDemo::Empresa)
                         .arg(CodigoDoCliente)
                         .arg(EstacaoDemo::Combustivel));
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuMovEmpenho"), tela));
    pedirComando(retaguarda, QStringLiteral("mnuEdicaoAlterar"));
    for (const auto& [campo, valor] : {std::pair{"Id_Empenho", QStringLiteral("E1")},
                                       std::pair{"Cd_Cliente", QString::number(CodigoDoCliente)}}) {
        ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == QLatin1String(campo); },
                               Prazo))
            << retaguarda.ler(teste::ClienteDoCanal::Foco).nome.toStdString();
        ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, valor));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    }
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"cmdBuscarDadosPersistidos"; },
                           Prazo));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Space")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(tela + QStringLiteral("/Nm_Pessoa")).texto == u"ANA SOUZA"; },
                           Prazo))
        << texto(retaguarda.dialogosSemResposta());

    for (const auto& [digitado, resposta] :
         {std::pair{QStringLiteral("31022026"), QStringLiteral("O valor de Data Emissão não é uma data válida.")},
          std::pair{QStringLiteral("28022026"), Alterado}}) {
        SCOPED_TRACE(digitado.toStdString());
        ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Dt_Emissao")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Ctrl+A")));
        ASSERT_NO_FATAL_FAILURE(digitarNoFoco(retaguarda, digitado));
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
        ASSERT_EQ(respostaDaConclusao(retaguarda).toStdString(), resposta.toStdString());
        if (resposta != Alterado) {
            EXPECT_EQ(retaguarda.ler(tela + QStringLiteral("/Dt_Emissao")).texto.toStdString(), "31/02/2026");
            EXPECT_EQ(estacao.ler(guardada).paraData().date(), QDate(2024, 2, 20)) << "nothing stored";
        }
    }
    EXPECT_EQ(estacao.ler(guardada).paraData().date(), QDate(2026, 2, 28));
}

// The customer screen as a user works it: a supplier's CPF brings him in
// with his address as stored (state and city of his street) and concluding
// keeps his row's address; a customer's CPF goes on as an alteration,
// announced as one; a CPF nobody had when its box was left, stored for a
// supplier by another computer before the conclusion, brings that supplier
// in instead of a second person, and the next conclusion makes him the one
// customer of it.
TEST_F(CadastrosDaRetaguarda, DocumentoDoClienteDeOutraPessoa)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarCliente());
    estacao.executar(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (6, 20, 'CAMBUI')"));
    estacao.executar(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, "
                                    "Nm_Logradouro, Cd_TituloEPatente) VALUES (7, 20, 0, 'RUA BARAO', 0)"));
    const auto fornecedor = [&](int32_t codigo, const char* nome, const char* cpf) {
        estacao.executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, "
                                        "Cd_Logradouro, No_Imovel, Cd_Bairro, Cd_Ep, Cd_LogradouroCob, No_ImovelCob, "
                                        "Cd_BairroCob, Cd_EpCob) VALUES (%1, '%2', 1, '%3', 7, 100, 6, '13010-000', "
                                        "7, 100, 6, '13010-000')")
                             .arg(codigo)
                             .arg(QLatin1String(nome), QLatin1String(cpf)));
        estacao.executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (%1, %2)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(codigo));
    };
    const auto enderecoGravado = [&](int32_t codigo) {
        QStringList valores;
        for (const char* coluna :
             {"Cd_Logradouro", "No_Imovel", "Cd_Bairro", "Cd_Ep", "Cd_LogradouroCob", "Cd_BairroCob", "Cd_EpCob"})
            valores << estacao
                           .ler(QStringLiteral("SELECT %1 FROM Pessoa WHERE Cd_Pessoa = %2")
                                    .arg(QLatin1String(coluna))
                                    .arg(codigo))
                           .paraString();
        return valores.join(u'/');
    };
    fornecedor(60, "CARLOS", "111.444.777-35");
    const QString enderecoDoFornecedor = enderecoGravado(60);
    ASSERT_EQ(enderecoDoFornecedor.toStdString(), "7/100/6/13010-000/7/6/13010-000");
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadCliente"), TelaDoCliente));
    const auto campo = [&](const char* nome) {
        return retaguarda.ler(TelaDoCliente + u'/' + QLatin1String(nome)).texto;
    };
    // "Incluir", the type, and the CPF typed into its box and left with Tab.
    const auto incluirComCpf = [&](const QString& cpf) {
        ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir")));
        ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"No_TipoPessoa"; },
                                      Prazo));
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("FÍSICA")));
        ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_CgcCpf")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Home")));
        digitarNoFoco(retaguarda, cpf);
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Tab")));
    };
    const auto pessoasDoCpf = [&](const char* cpf) {
        return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Cd_CgcCpf = '%1'").arg(QLatin1String(cpf)))
            .paraLong();
    };

    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("11144477735")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Cliente") == u"60"; }, Prazo)) << campo("Cd_Cliente").toStdString();
    EXPECT_EQ(campo("Nm_Pessoa").toStdString(), "CARLOS");
    EXPECT_EQ(campo("Cd_Uf").toStdString(), "SAO PAULO");
    EXPECT_EQ(campo("Cd_Cidade").toStdString(), "CAMPINAS");
    EXPECT_EQ(campo("Nm_Logradouro").toStdString(), "RUA BARAO");
    EXPECT_EQ(campo("Nm_Bairro").toStdString(), "CAMBUI");
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro incluído com sucesso!");
    EXPECT_EQ(enderecoGravado(60).toStdString(), enderecoDoFornecedor.toStdString());
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Cd_Cidade FROM Cliente WHERE Cd_Cliente = 60")).paraLong(), 20);

    const QString recusa = retaguarda.responderCaixa(QStringLiteral("OK"));
    ASSERT_TRUE(recusa.isEmpty()) << recusa.toStdString();
    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("52998224725")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Cliente") == QString::number(CodigoDoCliente); }, Prazo));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, QStringLiteral("Alt+G"), QStringLiteral("Nm_Fantasia")));
    digitarNoFoco(retaguarda, QStringLiteral("ANINHA"));
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Alterado.toStdString());
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Nm_Fantasia FROM Pessoa WHERE Cd_Pessoa = %1").arg(CodigoDoCliente))
                  .paraString()
                  .toStdString(),
              "ANINHA");
    EXPECT_EQ(pessoasDoCpf("529.982.247-25"), 1);

    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("12345678909")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"Cd_IestRg"; },
                                  Prazo));
    // Typed after the box was left, and shown once its check has run.
    digitarNoFoco(retaguarda, QStringLiteral("SP1"));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_IestRg") == u"SP1"; }, Prazo)) << campo("Cd_IestRg").toStdString();
    fornecedor(70, "DO OUTRO", "123.456.789-09");
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoConcluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Cliente") == u"70"; }, Prazo)) << campo("Cd_Cliente").toStdString();
    EXPECT_EQ(campo("Nm_Pessoa").toStdString(), "DO OUTRO");
    EXPECT_EQ(pessoasDoCpf("123.456.789-09"), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Cliente WHERE Cd_Cliente = 70")).paraLong(), 0)
        << QJsonDocument(retaguarda.dialogos()).toJson().toStdString();
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro incluído com sucesso!");
    EXPECT_EQ(pessoasDoCpf("123.456.789-09"), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Cliente WHERE Cd_Cliente = 70")).paraLong(), 1);
}

// The supplier screen as a user works it: a customer's CPF left with Tab
// brings him in with the state and city of his street; a CPF nobody had
// when its box was left, stored for a customer by another computer before
// the conclusion, brings that person in instead of a second one, and the
// next conclusion, nothing chosen again, makes him the supplier of the one
// person; a supplier's CPF still in its box at the conclusion is
// asked about, and another computer writes at once while the question is up.
TEST_F(CadastrosDaRetaguarda, DocumentoDoFornecedorDeOutraPessoa)
{
    const QString tela = QStringLiteral("Fornecedor");
    // A customer of the demonstration's own address: its state, city, street and district.
    const auto cliente = [&](int32_t codigo, const char* nome, const char* cpf) {
        estacao.executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, "
                                        "Cd_Logradouro, Cd_Bairro) VALUES (%1, '%2', 1, '%3', %4, %5)")
                             .arg(QString::number(codigo), QLatin1String(nome), QLatin1String(cpf),
                                  QString::number(EstacaoDemo::Logradouro), QString::number(EstacaoDemo::Bairro)));
        estacao.executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                                        "Cd_CidadeCob, No_SituacaoCredito) VALUES (%1, %2, %3, %4, %3, %4, 2)")
                             .arg(EstacaoDemo::Empresa)
                             .arg(codigo)
                             .arg(EstacaoDemo::Estado)
                             .arg(EstacaoDemo::Cidade));
    };
    cliente(CodigoDoCliente, "ANA SOUZA", "529.982.247-25");
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadFornecedor"), tela));
    const auto campo = [&](const char* nome) { return retaguarda.ler(tela + u'/' + QLatin1String(nome)).texto; };
    const auto pessoasDoCpf = [&](const char* cpf) {
        return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Cd_CgcCpf = '%1'").arg(QLatin1String(cpf)))
            .paraLong();
    };
    const auto fornecedores = [&](int32_t codigo) {
        return estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Fornecedor WHERE Cd_Fornecedor = %1").arg(codigo))
            .paraLong();
    };
    // "Incluir", the type, and the CPF typed into its box.
    const auto incluirComCpf = [&](const QString& cpf) {
        ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir")));
        ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"No_TipoPessoa"; },
                                      Prazo));
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("FÍSICA")));
        ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_CgcCpf")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Home")));
        digitarNoFoco(retaguarda, cpf);
    };
    // A new person's address by keys: SAO PAULO, its street and its district.
    const auto enderecoNaCapital = [&] {
        ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_Uf")));
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("SAO PAULO")));
        ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_Cidade")));
        ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("SAO PAULO")));
        for (const char* codigo : {"Cd_Logradouro", "Cd_Bairro"}) {
            ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QLatin1String(codigo)));
            ASSERT_NO_FATAL_FAILURE(apagarNoFoco(retaguarda));
            digitarNoFoco(retaguarda, QStringLiteral("1"));
        }
        ASSERT_TRUE(teste::esperarAte([&] { return campo("Nm_Bairro") == u"CENTRO"; }, Prazo));
    };
    // A person brought in shows the state and city of his street: nothing
    // is chosen again before the conclusion.
    const auto cidadeDaRua = [&] {
        EXPECT_EQ(campo("Cd_Uf").toStdString(), "SAO PAULO");
        EXPECT_EQ(campo("Cd_Cidade").toStdString(), "SAO PAULO");
        EXPECT_EQ(campo("Nm_Bairro").toStdString(), "CENTRO");
    };

    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("52998224725")));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Tab")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Fornecedor") == QString::number(CodigoDoCliente); }, Prazo))
        << campo("Cd_Fornecedor").toStdString();
    EXPECT_EQ(campo("Nm_Pessoa").toStdString(), "ANA SOUZA");
    cidadeDaRua();
    ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
    EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), "Registro incluído com sucesso!");
    EXPECT_EQ(pessoasDoCpf("529.982.247-25"), 1);
    EXPECT_EQ(fornecedores(CodigoDoCliente), 1);
    ASSERT_EQ(retaguarda.responderCaixa(QStringLiteral("OK")).toStdString(), "");

    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("12345678909")));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Tab")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome != u"Cd_CgcCpf"; },
                                  Prazo));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Nm_Pessoa")));
    digitarNoFoco(retaguarda, QStringLiteral("NOME DIGITADO"));
    ASSERT_NO_FATAL_FAILURE(enderecoNaCapital());
    cliente(70, "DO OUTRO", "123.456.789-09");
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoConcluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Cd_Fornecedor") == u"70"; }, Prazo))
        << campo("Cd_Fornecedor").toStdString() << texto(retaguarda.dialogosSemResposta());
    EXPECT_EQ(campo("Nm_Pessoa").toStdString(), "DO OUTRO");
    EXPECT_EQ(pessoasDoCpf("123.456.789-09"), 1);
    EXPECT_EQ(fornecedores(70), 0) << QJsonDocument(retaguarda.dialogos()).toJson().toStdString();
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Nm_Pessoa = 'NOME DIGITADO'")).paraLong(), 0);
    cidadeDaRua();
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoConcluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return fornecedores(70) == 1; }, Prazo))
        << QJsonDocument(retaguarda.dialogos()).toJson().toStdString() << retaguarda.respostasPendentes();
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.respostasPendentes() == 0; }, Prazo))
        << QJsonDocument(retaguarda.dialogos()).toJson().toStdString();
    EXPECT_EQ(retaguarda.dialogos().last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
              "Registro incluído com sucesso!");
    EXPECT_EQ(pessoasDoCpf("123.456.789-09"), 1);

    // No answer queued: the question stays up while the other writes.
    ASSERT_NO_FATAL_FAILURE(incluirComCpf(QStringLiteral("12345678909")));
    const qsizetype antes = retaguarda.dialogos().size();
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoConcluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.dialogos().size() > antes; }, Prazo));
    const QJsonObject pergunta = retaguarda.dialogos().last().toObject();
    EXPECT_EQ(pergunta.value(QStringLiteral("texto")).toString().toStdString(),
              "Encontrado registro do CPF no cadastro de Fornecedor, inclusão não permitida, a operação poderá ser "
              "continuada como alteração.");
    EXPECT_EQ(outroComputadorGrava(QStringLiteral("123.456.789-09"),
                                   QStringLiteral("UPDATE Pessoa SET Nm_Fantasia = 'DE FORA' WHERE Cd_Pessoa = %1")
                                       .arg(CodigoDoCliente))
                  .toStdString(),
              "");
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    ASSERT_TRUE(teste::esperarAte([&] { return campo("Nm_Pessoa") == u"DO OUTRO"; }, Prazo));
    EXPECT_EQ(pessoasDoCpf("123.456.789-09"), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT Nm_Fantasia FROM Pessoa WHERE Cd_Pessoa = %1").arg(CodigoDoCliente))
                  .paraString()
                  .toStdString(),
              "DE FORA");
}

// The customer screen concluded with a customer's CPF still in its box: its
// question is up with no transaction open and the document not held, so
// another computer (the till on the station's file, an office concluding a
// person of the same document) writes at once meanwhile, and nothing is
// stored.
TEST_F(CadastrosDaRetaguarda, PerguntaDoDocumentoComOutroComputadorGravando)
{
    ASSERT_NO_FATAL_FAILURE(cadastrarCliente());
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadCliente"), TelaDoCliente));
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoIncluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.ler(teste::ClienteDoCanal::Foco).nome == u"No_TipoPessoa"; },
                                  Prazo));
    ASSERT_NO_FATAL_FAILURE(escolherNoFoco(retaguarda, QStringLiteral("FÍSICA")));
    ASSERT_NO_FATAL_FAILURE(irAoCampo(retaguarda, {}, QStringLiteral("Cd_CgcCpf")));
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Home")));
    digitarNoFoco(retaguarda, QStringLiteral("52998224725"));
    const qsizetype antes = retaguarda.dialogos().size();
    ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoConcluir")));
    ASSERT_TRUE(teste::esperarAte([&] { return retaguarda.dialogos().size() > antes; }, Prazo));
    EXPECT_EQ(retaguarda.dialogos().last().toObject().value(QStringLiteral("texto")).toString().toStdString(),
              "Encontrado registro do CPF no cadastro de cliente, inclusão não permitida, a operação poderá ser "
              "continuada como alteração.");
    EXPECT_EQ(outroComputadorGrava(QStringLiteral("529.982.247-25"),
                                   QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) "
                                                  "VALUES (9, 'DE FORA')"))
                  .toStdString(),
              "");
    ASSERT_NO_FATAL_FAILURE(teclarNoFoco(retaguarda, QStringLiteral("Return")));
    ASSERT_TRUE(teste::esperarAte([&] {
        return retaguarda.ler(TelaDoCliente + QStringLiteral("/Nm_Pessoa")).texto == u"ANA SOUZA";
    }, Prazo));
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Cd_CgcCpf = '529.982.247-25'")).paraLong(), 1);
    EXPECT_EQ(estacao.ler(QStringLiteral("SELECT COUNT(*) FROM GrupoCliente WHERE Cd_GrupoCliente = 9")).paraLong(), 1);
}

// The office changes the first fuel's price by keys and saves: Hidrax sends
// it to every nozzle of the fuel, clearing their requests, and the till's
// next sale of that fuel is priced with it, at the printer and in the
// coupon's item. A price saved while Hidrax is stopped leaves the requests
// set and the box at the old price until Hidrax starts and sends it.
TEST_F(CadastrosDaRetaguarda, PrecoNovoNaBomba)
{
    teste::CaixaCBC04EmProcesso caixa{teste::programaConstruido(u"cbc04sim")};
    teste::ProgramaEmProcesso hidrax{teste::programaConstruido(u"Hidrax")};
    ASSERT_NO_FATAL_FAILURE(abrirODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(abrirCadastro(retaguarda, QStringLiteral("mnuCadProdutoServico"), TelaDoProduto));
    ASSERT_FALSE(precoNaCaixa(caixa, 6499)) << precosNaCaixa(caixa);

    ASSERT_NO_FATAL_FAILURE(mudarPreco(QStringLiteral("6,499")));
    ASSERT_TRUE(teste::esperarAte([&] { return precoNaCaixa(caixa, 6499); }, Prazo)) << precosNaCaixa(caixa);
    ASSERT_NO_FATAL_FAILURE(abastecerNoBico(caixa, QStringLiteral("05")));
    abrirCupom();
    ASSERT_TRUE(teste::esperarAte([&] { return cupomAbertoGravado(); }, Prazo)) << divergencias();
    ASSERT_NO_FATAL_FAILURE(venderItemDaBomba(2, 1, QStringLiteral("64,99")));
    const EstadoECF impresso = impressora.estado();
    ASSERT_EQ(impresso.cupom.itens.size(), 1u);
    EXPECT_EQ(impresso.cupom.itens[0].unitarioMilesimos, 6499);
    EXPECT_EQ(impresso.cupom.itens[0].valor, 6499);
    EXPECT_EQ(estacao
                  .ler(QStringLiteral("SELECT Vl_UnitVenda FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 AND "
                                      "Ic_Excluido = 0")
                           .arg(impresso.cupom.coo))
                  .paraDouble(),
              6.499);
    ASSERT_NO_FATAL_FAILURE(pagarEmDinheiro());

    hidrax.matar();
    ASSERT_NO_FATAL_FAILURE(mudarPreco(QStringLiteral("6,599")));
    EXPECT_EQ(bicosPedindoPreco(), bicosDoCombustivel().size()) << "every nozzle of the fuel asks for the price";
    for (const QString& bico : bicosDoCombustivel())
        EXPECT_EQ(caixa.preco(bico), 6499) << bico.toStdString();
    ASSERT_NO_FATAL_FAILURE(iniciarHidrax(caixa, hidrax));
    EXPECT_TRUE(teste::esperarAte([&] { return precoNaCaixa(caixa, 6599); }, Prazo)) << precosNaCaixa(caixa);
}

// A card coupon of the station's customer 6 issued on Varnelo's day, its
// card sale not approved.
class CupomDeDoisEscritorios : public CadastrosDaRetaguarda {
protected:
    static constexpr int32_t Numero = 9901;
    static inline const QString Tela = QStringLiteral("CupomFiscal");

    void SetUp() override
    {
        CadastrosDaRetaguarda::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString dia = DialetoSql::date(Data::civil(diaDaEstrada.hoje(UmDia)));
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) "
                                "VALUES (9, 'FROTA DO TESTE', 3)"),
                 QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Nm_Pessoa, Cd_Cliente) "
                                "VALUES (%1, 9, 77, 'JOAO MOTORISTA', 6)")
                     .arg(EstacaoDemo::Empresa),
                 QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Dt_Movimento, Hr_Emissao, Tp_Venda, Cd_Cliente, Vl_TotalLiquido, Vl_Total, FL_Fechada, "
                                "Tp_ImpNf, Ic_Excluido) VALUES (%1, 1, %2, %3, %3, '10:00:00', %4, 6, 120, 120, 'N', 1, 0)")
                     .arg(EstacaoDemo::Empresa)
                     .arg(Numero)
                     .arg(dia)
                     .arg(static_cast<int>(Tp_VendaACreditoCartao)),
                 QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Cd_TipoCartao, Cd_Cartao, Ic_Aprovado) VALUES (%1, 1, %2, %3, 9, 77, 0)")
                     .arg(EstacaoDemo::Empresa)
                     .arg(Numero)
                     .arg(dia),
             })
            estacao.executar(sql);
    }

    // Altering, the coupon's key typed: printer, Enter, number, Enter over
    // the issue date (today), Enter on the search button; done once the
    // screen shows its customer's code.
    void alterarCupom(teste::ClienteDoCanal& canal)
    {
        ASSERT_NO_FATAL_FAILURE(pedirComando(canal, QStringLiteral("mnuEdicaoAlterar")));
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(teste::ClienteDoCanal::Foco).nome == u"No_Impressora"; }, Prazo))
            << canal.ler(teste::ClienteDoCanal::Foco).nome.toStdString();
        ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
        ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(apagarNoFoco(canal));
        ASSERT_NO_FATAL_FAILURE(digitarNoFoco(canal, QString::number(Numero)));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Return")));
        ASSERT_TRUE(teste::esperarAte(
            [&] { return canal.ler(teste::ClienteDoCanal::Foco).nome == u"cmdBuscarDadosPersistidos"; }, Prazo))
            << canal.ler(teste::ClienteDoCanal::Foco).nome.toStdString();
        ASSERT_NO_FATAL_FAILURE(teclarNoFoco(canal, QStringLiteral("Space")));
        ASSERT_TRUE(teste::esperarAte([&] { return canal.ler(Tela + QStringLiteral("/Cd_Cliente")).texto == u"6"; }, Prazo))
            << texto(canal.dialogosSemResposta());
    }
    // The approval's list reached by Tab and its entry chosen by the arrows.
    void aprovar(teste::ClienteDoCanal& canal, const QString& resposta)
    {
        ASSERT_NO_FATAL_FAILURE(escolherEm(canal, QString(), QStringLiteral("Ic_Aprovado"), resposta));
    }
    // The test's coupon is none of the road's printer.
    void TearDown() override
    {
        if (IsSkipped())
            return;
        for (const char* tabela : {"VendaCartaoPorCupomFiscal", "CupomFiscal"})
            estacao.executar(QStringLiteral("DELETE FROM %1 WHERE No_CupomFiscal = %2").arg(QLatin1String(tabela)).arg(Numero));
        CadastrosDaRetaguarda::TearDown();
    }
    // The approval the screen shows once the search has read it (the
    // search yields to the channel before it), or what it showed past the
    // deadline.
    QString aprovacaoNaTela(teste::ClienteDoCanal& canal, const QString& esperada)
    {
        QString vista;
        teste::esperarAte([&] {
            vista = canal.ler(Tela + QStringLiteral("/Ic_Aprovado")).texto;
            return vista == esperada;
        }, Prazo);
        return vista;
    }
    bool aprovado()
    {
        return estacao
                   .ler(QStringLiteral("SELECT Ic_Aprovado FROM VendaCartaoPorCupomFiscal WHERE No_CupomFiscal = %1")
                            .arg(Numero))
                   .paraLong()
               != 0;
    }
    // Two offices alter the coupon: the second approves it and saves; the
    // first, which read it before, concludes without a change: refused in
    // the framework's words and nothing of it stored, the approval kept.
    // Searched again it shows the approval, and its save of "NÃO" passes.
    void aprovacaoDoOutroEscritorioMantida()
    {
        teste::ProgramaEmProcesso outroVarnelo{teste::programaConstruido(u"Varnelo")};
        teste::ClienteDoCanal segunda;
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        ASSERT_NO_FATAL_FAILURE(iniciarOutraRetaguarda(outroVarnelo, segunda, QStringLiteral("run2")));
        for (teste::ClienteDoCanal* canal : {&retaguarda, &segunda}) {
            ASSERT_NO_FATAL_FAILURE(abrirCadastro(*canal, QStringLiteral("mnuMovCupomFiscal"), Tela));
            ASSERT_NO_FATAL_FAILURE(alterarCupom(*canal));
            EXPECT_EQ(aprovacaoNaTela(*canal, QStringLiteral("NÃO")).toStdString(), "NÃO");
        }
        ASSERT_NO_FATAL_FAILURE(aprovar(segunda, QStringLiteral("SIM")));
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(segunda));
        EXPECT_EQ(respostaDaConclusao(segunda).toStdString(), Alterado.toStdString());
        EXPECT_TRUE(aprovado());

        ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
        EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Recusa.toStdString());
        EXPECT_TRUE(aprovado()) << "the refused save stored nothing";

        ASSERT_NO_FATAL_FAILURE(cancelarEdicao(retaguarda));
        ASSERT_NO_FATAL_FAILURE(alterarCupom(retaguarda));
        EXPECT_EQ(aprovacaoNaTela(retaguarda, QStringLiteral("SIM")).toStdString(), "SIM")
            << "searched again, the stored approval";
        ASSERT_NO_FATAL_FAILURE(aprovar(retaguarda, QStringLiteral("NÃO")));
        ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda));
        EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Alterado.toStdString());
        EXPECT_FALSE(aprovado());
    }
    // One office searches and saves its approval; another searches after
    // that save, puts "NÃO" back and concludes: the first office's next
    // "Salvar", or its "Concluir", is refused in the framework's words and
    // the other's "NÃO" kept.
    void salvarDoOutroEscritorioMantido()
    {
        teste::ProgramaEmProcesso outroVarnelo{teste::programaConstruido(u"Varnelo")};
        teste::ClienteDoCanal segunda;
        ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
        ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
        ASSERT_NO_FATAL_FAILURE(iniciarOutraRetaguarda(outroVarnelo, segunda, QStringLiteral("run2")));
        for (teste::ClienteDoCanal* canal : {&retaguarda, &segunda})
            ASSERT_NO_FATAL_FAILURE(abrirCadastro(*canal, QStringLiteral("mnuMovCupomFiscal"), Tela));
        for (const QString& comando : {QStringLiteral("mnuEdicaoSalvar"), QStringLiteral("mnuEdicaoConcluir")}) {
            SCOPED_TRACE(comando.toStdString());
            ASSERT_NO_FATAL_FAILURE(alterarCupom(retaguarda));
            EXPECT_EQ(aprovacaoNaTela(retaguarda, QStringLiteral("NÃO")).toStdString(), "NÃO");
            ASSERT_NO_FATAL_FAILURE(aprovar(retaguarda, QStringLiteral("SIM")));
            ASSERT_NO_FATAL_FAILURE(pedirComando(retaguarda, QStringLiteral("mnuEdicaoSalvar")));
            ASSERT_TRUE(teste::esperarAte([&] { return aprovado(); }, Prazo)) << texto(retaguarda.dialogosSemResposta());

            ASSERT_NO_FATAL_FAILURE(alterarCupom(segunda));
            EXPECT_EQ(aprovacaoNaTela(segunda, QStringLiteral("SIM")).toStdString(), "SIM");
            ASSERT_NO_FATAL_FAILURE(aprovar(segunda, QStringLiteral("NÃO")));
            ASSERT_NO_FATAL_FAILURE(pedirConclusao(segunda));
            EXPECT_EQ(respostaDaConclusao(segunda).toStdString(), Alterado.toStdString());
            EXPECT_FALSE(aprovado());

            ASSERT_NO_FATAL_FAILURE(pedirConclusao(retaguarda, {QStringLiteral("OK")}, comando));
            EXPECT_EQ(respostaDaConclusao(retaguarda).toStdString(), Recusa.toStdString());
            EXPECT_FALSE(aprovado()) << "the other office's \"NÃO\" kept";
            ASSERT_NO_FATAL_FAILURE(cancelarEdicao(retaguarda));
        }
    }
};

TEST_F(CupomDeDoisEscritorios, AprovacaoDoOutroEscritorioMantida)
{
    aprovacaoDoOutroEscritorioMantida();
}

TEST_F(CupomDeDoisEscritorios, SalvarDoOutroEscritorioMantido)
{
    salvarDoOutroEscritorioMantido();
}

// The same on a server station, as the README's server command makes it.
class CupomDeDoisEscritoriosNoServidor : public CupomDeDoisEscritorios {
protected:
    CupomDeDoisEscritoriosNoServidor() { peloComandoDoServidor = true; }
};

TEST_F(CupomDeDoisEscritoriosNoServidor, AprovacaoDoOutroEscritorioMantida)
{
    aprovacaoDoOutroEscritorioMantida();
}

TEST_F(CupomDeDoisEscritoriosNoServidor, SalvarDoOutroEscritorioMantido)
{
    salvarDoOutroEscritorioMantido();
}

}  // namespace
