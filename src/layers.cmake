# The sources of the suite, folder by folder, in its layers from the bottom up (read by
# CMakeLists.txt). Each layer is one library that links only the layers below it and compiles
# against an include root holding only its own folders and those below: an #include that runs up
# a layer does not compile. A new source file is listed here (configuring refuses a .cpp that is
# listed nowhere); a unit test goes to its folder's TESTS.

# common: records and byte layouts, the rules shared by every program, the data folder and its
# files.
glucoplan_layer(common)
glucoplan_folder(common
  SOURCES data_dir.cpp dates.cpp display_text.cpp file_calls.cpp folder_lock.cpp glucose.cpp
           glucose_unit.cpp http_client.cpp numbers.cpp open_patient.cpp output_path.cpp
           patient_file.cpp physician_password.cpp prescription_file.cpp programs.cpp
           record_codec.cpp records.cpp regimen.cpp registry_file.cpp settings.cpp text.cpp
           usual_times.cpp
  TESTS data_dir_test.cpp dates_test.cpp file_calls_test.cpp glucose_test.cpp numbers_test.cpp
         output_path_test.cpp patient_file_test.cpp prescription_file_test.cpp record_codec_test.cpp
         records_test.cpp regimen_test.cpp text_test.cpp usual_times_test.cpp)

# graphics: the pure screens: the graphics screen, its font and the text cells both screens are
# made of.
glucoplan_layer(graphics BELOW common)
glucoplan_folder(graphics
  SOURCES graphics_font.cpp graphics_screen.cpp text_screen.cpp
  TESTS graphics_screen_test.cpp)

# console: the console and its two backends, the printer, prompts, the problem screen, and what
# programs and commands are given (Suite, VerbContext).
glucoplan_layer(console BELOW common graphics)
glucoplan_folder(console
  SOURCES console.cpp graphics_picture.cpp graphics_snapshots.cpp graphics_view.cpp key_script.cpp
           print_job.cpp printed_paper.cpp printer.cpp problem_screen.cpp prompts.cpp
           screen_print.cpp terminal_console.cpp terminal_size.cpp verb_arguments.cpp
           verb_patient.cpp virtual_console.cpp
  TESTS console_test.cpp graphics_snapshots_test.cpp print_job_test.cpp printed_paper_test.cpp
         printer_test.cpp terminal_size_test.cpp verb_arguments_test.cpp)

# programs: the programs, each with its pure logic beside it, and the commands beside the suite.
glucoplan_layer(programs BELOW common graphics console)
glucoplan_folder(admin
  SOURCES new_patient.cpp new_patient_files.cpp physician_gate.cpp profile_form.cpp rollover.cpp
           roster.cpp setup_files.cpp stock_files.cpp usual_times_screen.cpp zinstall.cpp
           zonboard.cpp zprofile.cpp zrollovr.cpp zroster.cpp
  TESTS new_patient_chain_test.cpp setup_files_test.cpp stock_files_test.cpp
         usual_times_screen_test.cpp zonboard_test.cpp zprofile_test.cpp zrollovr_test.cpp
         zroster_test.cpp)
glucoplan_folder(advice
  SOURCES advice_files.cpp advice_screen.cpp comparison_lines.cpp dose_display.cpp
           dose_explanation.cpp dose_list.cpp explanation_data.cpp hyper_explanation.cpp
           hypo_explanation.cpp zadvice.cpp zdiffs.cpp zwhymenu.cpp
  TESTS advice_cycle_test.cpp zadvice_test.cpp zdiffs_test.cpp zwhymenu_test.cpp)
glucoplan_folder(clinic
  SOURCES clinic_command.cpp clinic_fields.cpp clinic_html.cpp clinic_row.cpp clinic_table.cpp
           clinic_text.cpp clinic_view.cpp
  TESTS clinic_command_test.cpp clinic_html_test.cpp clinic_metrics_test.cpp clinic_row_test.cpp)
glucoplan_folder(demo
  SOURCES demo_command.cpp demo_data.cpp demo_day_book.cpp demo_days.cpp demo_files.cpp
           demo_patients.cpp demo_random.cpp
  TESTS demo_data_test.cpp demo_files_test.cpp)
glucoplan_folder(engine
  SOURCES after_entry.cpp call_doctor.cpp day_table.cpp dose_engine.cpp history_window.cpp
           judged_glucoses.cpp multi_day_report.cpp zdoser.cpp zmulti.cpp
  TESTS call_doctor_test.cpp dose_engine_test.cpp multi_day_report_test.cpp zdoser_test.cpp
         zmulti_test.cpp)
glucoplan_folder(entry
  SOURCES alerts.cpp cell_editor.cpp cell_order.cpp cell_rules.cpp date_menu.cpp day_grid_layout.cpp
           day_loading.cpp day_saving.cpp zlogday.cpp
  TESTS alerts_test.cpp cell_editor_test.cpp cell_order_test.cpp cell_rules_test.cpp
         date_menu_test.cpp day_grid_layout_test.cpp day_loading_test.cpp zlogday_test.cpp)
glucoplan_folder(exchange
  SOURCES csv_text.cpp day_columns.cpp day_export.cpp day_rows.cpp export_command.cpp
           import_check.cpp import_command.cpp import_comparison.cpp
  TESTS csv_text_test.cpp day_export_test.cpp day_rows_test.cpp exchange_commands_test.cpp
         import_check_test.cpp)
glucoplan_folder(graphs
  SOURCES column_summary.cpp glucose_graphs.cpp graph_axes.cpp graph_data.cpp graph_dialogue.cpp
           graph_legends.cpp graph_pages.cpp graph_scales.cpp insulin_graph.cpp zplot.cpp
  TESTS glucose_graphs_test.cpp graph_dialogue_test.cpp graph_scales_test.cpp zplot_test.cpp)
glucoplan_folder(interpretation
  SOURCES analysis_screens.cpp analysis_window.cpp interpretation_rules.cpp pattern_charts.cpp
           slot_stats.cpp topic_pages.cpp zanalys.cpp
  TESTS analysis_window_test.cpp interpretation_rules_test.cpp pattern_charts_test.cpp
         slot_stats_test.cpp topic_pages_test.cpp zanalys_test.cpp)
glucoplan_folder(menu
  SOURCES first_start.cpp main_menu.cpp other_options.cpp other_options_screen.cpp
           setup_password.cpp zmenu.cpp
  TESTS other_options_test.cpp zmenu_test.cpp)
glucoplan_folder(outbound
  SOURCES day_events.cpp fhir_bundle.cpp json_text.cpp local_instant.cpp nightscout_document.cpp
           nightscout_upload.cpp outbound_export.cpp stable_ids.cpp
  TESTS day_events_test.cpp json_text_test.cpp local_instant_test.cpp nightscout_round_trip_test.cpp
         nightscout_upload_test.cpp outbound_export_test.cpp)
glucoplan_folder(prescription
  SOURCES borrow_listing.cpp hyper_rule_check.cpp instruction_editor.cpp instruction_line.cpp
           number_entry.cpp plan_glucose.cpp plan_printout.cpp plan_prompts.cpp plan_screens.cpp
           supplement_table_editor.cpp supplement_table_rules.cpp zborrow.cpp zplan.cpp zplanout.cpp
  TESTS instruction_line_test.cpp number_entry_test.cpp plan_glucose_test.cpp plan_printout_test.cpp
         supplement_table_rules_test.cpp zborrow_test.cpp zplan_test.cpp zplanout_test.cpp)
glucoplan_folder(readings
  SOURCES nightscout_json.cpp nightscout_site.cpp placement.cpp reading_sources.cpp reading_time.cpp
           readings_command.cpp readings_plan.cpp times_command.cpp
  TESTS nightscout_site_test.cpp placement_test.cpp reading_sources_test.cpp
         readings_command_test.cpp times_command_test.cpp)
glucoplan_folder(reports
  SOURCES comparison_report.cpp doctor_page_input.cpp doctor_page_metrics.cpp doctor_page_pdf.cpp
           glucose_units.cpp page_canvas.cpp report_command.cpp report_dialogue.cpp report_pager.cpp
           report_text.cpp tally_report.cpp ztally.cpp zversus.cpp
  TESTS comparison_report_test.cpp doctor_page_metrics_test.cpp doctor_page_pdf_test.cpp
         report_command_test.cpp report_menu_test.cpp report_pager_test.cpp report_text_test.cpp
         tally_report_test.cpp ztally_test.cpp zversus_test.cpp)
glucoplan_folder(screendump
  SOURCES print_screen_routine.cpp screen_dump.cpp zgrdump.cpp
  TESTS graph_dump_test.cpp print_screen_routine_test.cpp screen_dump_test.cpp)
glucoplan_folder(worksheets
  SOURCES worksheet_page.cpp zsheets.cpp
  TESTS worksheet_page_test.cpp zsheets_test.cpp)

# suite: the dispatcher, the table of commands and the command line (main.cpp).
glucoplan_layer(suite BELOW common graphics console programs)
glucoplan_folder(suite
  SOURCES dispatcher.cpp verbs.cpp)
