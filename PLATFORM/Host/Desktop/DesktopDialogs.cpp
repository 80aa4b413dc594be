#include "Host/Desktop/DesktopDialogs.h"

#include <gtk/gtk.h>

#include <memory>

namespace host {

namespace {

template <class F>
void onResponse(GtkWidget* dialog, F handler) {
  auto* copy = new F(std::move(handler));
  g_signal_connect_data(
      dialog, "response",
      G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
        (*static_cast<F*>(data))(GTK_WIDGET(d), response);
        gtk_widget_destroy(GTK_WIDGET(d));
      }),
      copy, [](gpointer data, GClosure*) { delete static_cast<F*>(data); }, GConnectFlags(0));
}

}  // namespace

void askForLink(GtkWindow* parent, std::function<void(const std::string&)> open) {
  GtkWidget* dialog = gtk_dialog_new_with_buttons("Open a link", parent, GTK_DIALOG_DESTROY_WITH_PARENT, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_placeholder_text(GTK_ENTRY(entry), "vuvuz://orv/...");
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 40);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), entry);
  onResponse(dialog, [entry, open = std::move(open)](GtkWidget*, gint response) {
    if (response == GTK_RESPONSE_ACCEPT) open(gtk_entry_get_text(GTK_ENTRY(entry)));
  });
  gtk_widget_show_all(dialog);
}

void askForPayloadFile(GtkWindow* parent, std::function<void(const std::string&)> chosen) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Deliver a remote notification", parent, GTK_FILE_CHOOSER_ACTION_OPEN,
                                                  "_Cancel", GTK_RESPONSE_CANCEL, "_Deliver", GTK_RESPONSE_ACCEPT,
                                                  nullptr);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "JSON payloads");
  gtk_file_filter_add_pattern(filter, "*.json");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
  onResponse(dialog, [chosen = std::move(chosen)](GtkWidget* d, gint response) {
    if (response != GTK_RESPONSE_ACCEPT) return;
    gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
    if (!path) return;
    const std::string text = path;
    g_free(path);
    chosen(text);
  });
  gtk_widget_show_all(dialog);
}

void showProblem(GtkWindow* parent, const std::string& message) {
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_WARNING,
                                             GTK_BUTTONS_CLOSE, "%s", message.c_str());
  onResponse(dialog, [](GtkWidget*, gint) {});
  gtk_widget_show_all(dialog);
}

}  // namespace host
