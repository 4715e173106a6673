/*
 * Builds the database rows that tests of releasing a nozzle start from, on top of those its base
 * fixture writes. Setup runs once through preparar, and the constants tie its rows together: the
 * shift belongs to the employee, and the readers look at the same nozzle. Tests then act through
 * sistema and check the result with the two readers at the end.
 */
#pragma once

#include "../../../business/tests/db/ChequesDeClientes.h"
#include "../../../dataaccess/tests/db/LinhasDoPatio.h"

#include "VOUsuario.h"

// Company 1 on 05/03/2024 at 10:30: nozzle 3 (blocked, product 10 at 5.00),
// employee 8 with password "1234" and cash shift 5 opened that day, customer
// 7 with vehicle ABC1234 released for credit, and issuer 10 of CPF cheques
// (123.456.789-09) with a limit of 1000.00.
class PatioDeLiberacao : public ChequesDeClientes {
protected:
    static constexpr uint8_t bico = 3;
    static constexpr int32_t funcionario = 8;
    static constexpr int32_t turno = 5;
    static inline const QString senha = QStringLiteral("1234");

    void preparar() override
    {
        // The base goes first: the rows below are added to what it prepares.
        ChequesDeClientes::preparar();
        const patio::Executar exec = [this](const QString& sql) { executar(sql); };
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5)"));
        patio::bomba(exec, {.codigo = bico, .endereco = "43", .computador = "CAIXA1"});
        // With no WHERE, each row already in Bomba takes these values, so a pump that must differ
        // has to be changed after this.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, De_Status = 'B', "
                                "No_TipoControleResponsabilidade = 2, Fl_AutorizarAbastecimento = 0, "
                                "No_TipoPagamento = 0, No_TipoVencimento = 0, Ic_BaixaAutomatica = 0, "
                                "Vl_Abastecimento = 0, Tx_DescontoAbastecimento = 0"));
        patio::funcionario(exec, funcionario, "ANA", 1);
        // VOUsuario derives the stored form from the plain password, so the row follows whatever
        // digest that class uses.
        VOUsuario digerida;
        digerida.setDs_Senha(senha);
        executar(QStringLiteral("UPDATE Usuario SET Ds_CriptoSenha = '%1'").arg(digerida.Ds_CriptoSenha));
        turnoAberto(turno, dia(5));
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'ABC1234', 7, 2, 0, 0)"));
        // The register keeps the document punctuated, as the release looks it up.
        clienteDeCheque(10, QStringLiteral("123.456.789-09"), {.limite = "1000"});
        // Set on the object sistema holds in memory; this line writes no row.
        sistema.ObBOEmpresaUsuaria().ObVO().Vl_PadraoLimiteCreditoCliente = dinheiro("1000");
    }

    // An open cash shift of employee 8 opened that day.
    void turnoAberto(int32_t codigo, const QDateTime& abertura)
    {
        // The code also serves as No_Sequencial: turnoAberto(5, ...) fills both %1 places with 5
        // and %2 with 8.
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Cd_Situacao, "
                                "Dt_Abertura, No_Sequencial) VALUES (1, %1, %2, 1, %3, %1)")
                     .arg(codigo)
                     .arg(funcionario)
                     .arg(DialetoSql::date(abertura)));
    }

    // The name is spliced into the SELECT as text, so an SQL expression over the nozzle's row
    // works too. Straight after preparar, doBico("De_Status") reads B.
    Variant doBico(const char* coluna)
    {
        return ler(
            QStringLiteral("SELECT %1 AS v FROM Bomba WHERE Cd_Bomba = %2").arg(QLatin1String(coluna)).arg(bico));
    }
    // Counts the whole table, whatever the nozzle or company.
    int32_t liberacoes() { return ler(QStringLiteral("SELECT COUNT(*) AS v FROM LogLiberacaoBico")).paraLong(); }
};
